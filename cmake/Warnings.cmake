# Every warning is an error, for the project's own targets.
add_compile_options(-Wall -Wextra -Wpedantic -Werror)
