#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

The seeds are the byte layouts the tests pin (written out here from the frame tables, not
produced by the program) and small files of each XML kind. Run it again after changing it; the
files it writes are kept in the repository.
"""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))


def frame(code, payload):
    body = bytes([0xAB, code, len(payload)]) + bytes(payload)
    return body + bytes([sum(body) % 256])


def devb(payload):
    body = bytes([0xAB, 0x04]) + struct.pack('<H', len(payload)) + bytes(payload)
    return body + bytes([sum(body) % 256])


def record(index, number, stamp, data):
    y, mo, d, h, mi, s = stamp
    payload = bytes(5) + struct.pack('<iiHBBBBBH', index, number, y, mo, d, h, mi, s, len(data)) + data
    return devb(payload)


def ident(version=0x2A):
    p = bytearray(34)
    p[0:4] = bytes.fromhex('05E80301')
    p[4:6] = bytes([version, 0])
    p[6:12] = bytes.fromhex('0B03160E0509')
    p[12:30] = b'VKT firmware text '
    p[32:34] = bytes([1, 0])
    return frame(0xA0, p)


replies = {
    'identification': ident(),
    'identification-v32': ident(0x20),
    'serial': frame(0xA0, bytes.fromhex('FFFFFFFF')),
    'clock': frame(0xA1, bytes.fromhex('0B03160E050902')),
    'filenumber': frame(0x02, bytes.fromhex('3930000000000000')),
    'network': frame(0xA6, bytes([0x02]) + bytes.fromhex('0A000001FFFF0000C0A80101') + bytes(44)),
    'write-ok': frame(0x1E, b''),
    'write-error': frame(0x80, b''),
    'config-106': frame(0x01, bytes(range(126))),
    'config-20': frame(0x01, bytes(range(21))),
    'short': bytes.fromhex('AB A0 00'),
    'bad-checksum': bytes.fromhex('ABA0004C'),
}

seeds = {'fuzz_recorderreplies': replies}

# The assembler's input: a control byte (chunk length - 1) in front of every chunk.
def chunked(data, size):
    out = bytearray()
    for i in range(0, len(data), size):
        part = data[i:i + size]
        out += bytes([len(part) - 1]) + part
    return bytes(out)


seeds['fuzz_frameassembler'] = {
    'one-frame': chunked(replies['identification'], 64),
    'chunks-1-2-35': bytes([0]) + replies['identification'][:1] + bytes([1]) +
    replies['identification'][1:3] + bytes([34]) + replies['identification'][3:],
    'stray-byte': chunked(replies['clock'] + b'\x00', 5),
    'two-frames': chunked(replies['serial'] + replies['clock'], 7),
    'bad-checksum': chunked(replies['bad-checksum'], 4),
    'garbage-261': chunked(bytes([0xAB, 0x00, 0xFF]) + bytes(258), 60),
}

# The configuration decoder: the first byte picks the version (an index into its table).
versions = [0, 20, 21, 22, 23, 24, 27, 33, 39, 40, 41, 43, 48, 49, 52, 53, 54, 104, 106]
lengths = {20: 25, 21: 37, 27: 60, 33: 118, 39: 118, 43: 119, 48: 120, 54: 124, 106: 130}
conf = {}
for i, v in enumerate(versions):
    if v in lengths:
        conf['v%d' % v] = bytes([i]) + frame(0x01, bytes((k * 7) % 256 for k in range(lengths[v] - 4)))
conf['network'] = bytes([0]) + replies['network']
conf['short-106'] = bytes([18]) + frame(0x01, bytes(40))
seeds['fuzz_confimage'] = conf

frame_a = b'US,GS,0001.037 kg\r\n'
seeds['fuzz_devbreply'] = {
    'record': chunked(record(4, 5, (2024, 1, 1, 8, 4, 0), frame_a), 128),
    'empty': chunked(devb(b''), 128),
    'record-chunked': chunked(record(0, 1, (2024, 1, 1, 8, 0, 0), frame_a), 9),
    'bad-date': chunked(record(2, 3, (2024, 13, 1, 8, 0, 0), frame_a), 128),
    'long-frame': chunked(record(7, 8, (2024, 1, 1, 8, 7, 0), bytes(1024)), 128),
}

seeds['fuzz_hextext'] = {
    'plain': b'AB A0 00 4B',
    'spaced-pair': b'3 1',
    'odd': b'ABC',
    'invalid': b'ZZ 12',
    'lower': b'ab a0 00 4b',
}

settings = b'''<?xml version="1.0" encoding="UTF-8"?>
<CONFIGURATION>
  <TCP_CONF><ADDRESS>127.0.0.1</ADDRESS><PORT>4001</PORT><IS_TCP>1</IS_TCP></TCP_CONF>
  <COM_PORT><BAUDRATE_ID>3</BAUDRATE_ID><STOP_BITS_ID>0</STOP_BITS_ID><PORT>/dev/ttyS0</PORT></COM_PORT>
  <GENERAL><LANG>1</LANG></GENERAL>
  <DEV_B><IS_TCP>0</IS_TCP><COM_PORT>/dev/ttyS1</COM_PORT><BAUDRATE_ID>3</BAUDRATE_ID>
    <STOP_BITS_ID>0</STOP_BITS_ID><IP_ADDRESS>127.0.0.1</IP_ADDRESS><IP_PORT>4002</IP_PORT></DEV_B>
  <CATEGORIES>
    <CATEGORY_1><ID>1</ID><NAME>Scales</NAME><PATH>Projects\\Scales</PATH>
      <PROJECTS><PROJECT_1><PROJ_ID>1</PROJ_ID><PROJ_NAME>scale.pvkt</PROJ_NAME>
        <PROJ_CAPTION>Scale</PROJ_CAPTION></PROJECT_1></PROJECTS></CATEGORY_1>
    <CATEGORY_2><ID>2</ID><NAME>Up</NAME><PATH>..\\..\\etc</PATH></CATEGORY_2>
  </CATEGORIES>
</CONFIGURATION>
'''
project = b'''<?xml version="1.0" encoding="UTF-8"?>
<CONFIGURATION>
  <GENERAL><NAME>scale.pvkt</NAME><CAPTION>Scale</CAPTION><FRAME>55 53 2C 47 53</FRAME>
    <SPLITDATA>100</SPLITDATA><LIMITUPPER>12,5</LIMITUPPER><LIMITLOWER>-1.5</LIMITLOWER></GENERAL>
  <TABLE><LP_VKT>1</LP_VKT><DATE_VKT>1</DATE_VKT><TIME_VKT>0</TIME_VKT></TABLE>
  <CONDITIONS>
    <CONDITION_1><ID>0</ID><NAME>State</NAME><START_BYTE>1</START_BYTE><STOP_BYTE>2</STOP_BYTE><CODE_TYPE>0</CODE_TYPE></CONDITION_1>
    <CONDITION_2><ID>1</ID><NAME>Mass</NAME><START_BYTE>7</START_BYTE><STOP_BYTE>0</STOP_BYTE><CODE_TYPE>1</CODE_TYPE></CONDITION_2>
    <CONDITION_3><ID>2</ID><NAME>Big</NAME><START_BYTE>2147483647</START_BYTE><STOP_BYTE>-2147483648</STOP_BYTE><CODE_TYPE>9</CODE_TYPE></CONDITION_3>
  </CONDITIONS>
</CONFIGURATION>
'''
entities = b'''<?xml version="1.0"?>
<!DOCTYPE r [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;"><!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">]>
<CONFIGURATION><GENERAL><CAPTION>&c;</CAPTION></GENERAL></CONFIGURATION>
'''
deep = b'<?xml version="1.0"?>' + b'<A>' * 2000 + b'</A>' * 2000
devsettings = b'''<?xml version="1.0" encoding="UTF-8"?>
<CONFIGURATION>
  <DEVICE><FILE_NUMBER>12345</FILE_NUMBER><SEPARATOR>13</SEPARATOR><MIN_MASS>1,5</MIN_MASS></DEVICE>
  <REGISTRATION><MIN_MASS>99999999999999999999</MIN_MASS></REGISTRATION>
</CONFIGURATION>
'''
xml = {'settings': settings, 'project': project, 'entities': entities, 'deep': deep,
       'devsettings': devsettings, 'not-xml': b'\x00\xff<CONF', 'empty-root': b'<R/>'}
for target in ('fuzz_xmlstore', 'fuzz_settingsfile', 'fuzz_projectfile', 'fuzz_devsettingsfile'):
    seeds[target] = xml

def kind2(number, stamp, payload):
    y, mo, d, h, mi, s = stamp
    head = bytes([1, 2, 3, 2, 0, 0, 0, 0]) + struct.pack('<iHBBBBBH', number, y, mo, d, h, mi, s, len(payload))
    return head + bytes(b ^ 0x5A for b in payload) + b'\xee' * 4


def kind3(number, stamp, flag, payload):
    y, mo, d, h, mi, s = stamp
    head = bytes([1, 2, 3, 3]) + bytes(4) + struct.pack('<i', number) + bytes(4) + \
        struct.pack('<HBBBBBBH', y, mo, d, h, mi, s, flag, len(payload))
    return head + bytes(b ^ 0x5A for b in payload) + b'\xee' * 4


good = kind2(1, (2024, 5, 1, 6, 0, 0), b'ABC') + kind2(2, (2024, 5, 1, 6, 0, 1), frame_a)
seeds['fuzz_datafile'] = {
    'kind2': good,
    'kind3-mass-and-frame': kind3(7, (2024, 5, 1, 6, 0, 0), 1, struct.pack('<iB', 12345, 2)) +
    kind3(7, (2024, 5, 1, 6, 0, 0), 0, frame_a),
    'truncated': good[:-5],
    'bad-date': kind2(1, (2024, 13, 1, 6, 0, 0), b'ABC'),
    'other-kind': good + bytes([0, 0, 0, 9]) + bytes(17) + b'\xee' * 4,
    'zeros': bytes(64),
}

for target, files in seeds.items():
    folder = os.path.join(here, 'corpus', target)
    os.makedirs(folder, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(folder, name), 'wb') as f:
            f.write(data)
