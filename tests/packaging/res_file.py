"""Reading compiled Windows resources (.res files), as windres writes them."""
import struct
import subprocess


def align4(offset):
    return (offset + 3) & ~3


def read_res_id(data, offset):
    """A .res type or name: 0xFFFF and a number, or a zero-terminated UTF-16 string."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        (number,) = struct.unpack_from("<H", data, offset + 2)
        return number, offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_resources(data):
    """All entries of a .res file as (type, name, language, payload), the leading empty one left out."""
    entries, offset = [], 0
    while offset < len(data):
        data_size, header_size = struct.unpack_from("<II", data, offset)
        res_type, after = read_res_id(data, offset + 8)
        name, after = read_res_id(data, after)
        after = align4(after)
        _data_version, _flags, language = struct.unpack_from("<IHH", data, after)
        payload_start = offset + header_size
        payload = data[payload_start:payload_start + data_size]
        if not (data_size == 0 and res_type == 0):
            entries.append((res_type, name, language, payload))
        offset = align4(payload_start + data_size)
    return entries


def compile_res(windres, rc_file, res_file):
    """Compiles rc_file with windres into res_file and returns the resources in it."""
    subprocess.run([windres, "--preprocessor=cpp", "-i", str(rc_file), "-O", "res", "-o", str(res_file)],
                   check=True)
    return read_resources(res_file.read_bytes())
