// The floor of benchmark 2: the CSV that "vkt-cli decode --iso --format csv" writes for the
// workload's project (number, date, time, "State" 0-1 text, "Mass" 6-14 text, "Unit" 15-16 hex,
// "Info"), made in plain C++: the files mapped, the rows written through one fixed buffer, no
// allocation per record. It knows only this project and ASCII frames.
// Usage: bench_2_floor OUTPUT.csv FILE.vkt...
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {
// Every cell goes through this 64 KiB buffer; used counts its filled bytes. outFd must be opened
// by main before the first flush.
char out[1 << 16];
size_t used = 0;
int outFd = -1;

// Writes until the whole buffer is out, since write() may take only part of it. An error or a
// zero-length write ends the process at once with status 1.
void flush()
{
    size_t done = 0;
    while (done < used) {
        const ssize_t n = write(outFd, out + done, used - done);
        if (n <= 0)
            _exit(1);
        done += size_t(n);
    }
    used = 0;
}

// Flushes first when n more bytes would not fit. A single put must be no larger than the buffer,
// and every call here puts at most a few bytes.
inline void put(const char *s, size_t n)
{
    if (used + n > sizeof out)
        flush();
    std::memcpy(out + used, s, n);
    used += n;
}

// Writes exactly width digits, zero-padded, right to left. For example, 7 at width 2 gives "07",
// and 2026 at width 4 gives "2026". Higher digits beyond width are dropped.
inline void putDigits(unsigned value, int width)
{
    char digits[10];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = char('0' + value % 10);
    put(digits, size_t(width));
}

// Negation goes through int64_t so that INT32_MIN becomes 2147483648 in uint32_t. Digits fill from
// the end of the array, e.g. -45 gives "5", "4", then "-".
inline void putNumber(int32_t value)
{
    char digits[12];
    int at = 12;
    uint32_t v = value < 0 ? uint32_t(-int64_t(value)) : uint32_t(value);
    do {
        digits[--at] = char('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0)
        digits[--at] = '-';
    put(digits + at, size_t(12 - at));
}

// A text cell: the bytes between quotes, a quote doubled.
inline void putQuotedText(const uint8_t *p, int n)
{
    put("\"", 1);
    for (int i = 0; i < n; ++i) {
        if (p[i] == '"')
            put("\"", 1);
        put(reinterpret_cast<const char *>(p + i), 1);
    }
    put("\"", 1);
}

struct TRow
{
    // A default TRow is not Valid; main uses this to mark that no record is pending yet.
    bool Valid = false;
    int32_t Number = 0;
    const uint8_t *Stamp = nullptr; // year (2), month, day, hour, minute, second
    uint8_t Flag = 0;
    uint8_t State = 0;
    const uint8_t *Frame = nullptr; // masked
    int Length = 0;
};

void writeRow(const TRow &r)
{
    static const char hex[] = "0123456789ABCDEF";
    // The 16-bit length field caps Length at 65535, so the unmasked copy always fits this stack
    // buffer.
    uint8_t frame[1 << 16];
    for (int i = 0; i < r.Length; ++i)
        frame[i] = uint8_t(r.Frame[i] ^ 0x5A);
    put("\"", 1);
    putNumber(r.Number);
    put("\";\"", 3);
    putDigits(unsigned(r.Stamp[0] | r.Stamp[1] << 8), 4);
    put("-", 1);
    putDigits(r.Stamp[2], 2);
    put("-", 1);
    putDigits(r.Stamp[3], 2);
    put("\";\"", 3);
    putDigits(r.Stamp[4], 2);
    put(":", 1);
    putDigits(r.Stamp[5], 2);
    put(":", 1);
    putDigits(r.Stamp[6], 2);
    put("\";", 2);
    // State 0-1, Mass 6-14, Unit 15-16: a frame too short for one gives "?????" there and empty
    // cells after it.
    const int stops[3] = {1, 14, 16};
    const int starts[3] = {0, 6, 15};
    bool stopped = false;
    for (int c = 0; c < 3; ++c) {
        if (stopped) {
            put("\"\";", 3);
            continue;
        }
        if (stops[c] >= r.Length) {
            put("\"?????\";", 8);
            stopped = true;
            continue;
        }
        if (c < 2) {
            putQuotedText(frame + starts[c], stops[c] - starts[c] + 1);
        } else {
            put("\"", 1);
            for (int i = starts[c]; i <= stops[c]; ++i) {
                // Each Unit byte is written as two upper-case hex digits and a space, e.g. 0x0D
                // 0x0A gives "0D 0A ".
                const char pair[3] = {hex[frame[i] >> 4], hex[frame[i] & 15], ' '};
                put(pair, 3);
            }
            put("\"", 1);
        }
        put(";", 1);
    }
    static const char *const info[3] = {"\"Normal\"", "\"Stab\"", "\"Max\""};
    // Info text is written only for a state record (Flag 1) whose State is 0, 1 or 2; any other
    // row gets an empty cell.
    if (r.Flag == 1 && r.State < 3)
        put(info[r.State], std::strlen(info[r.State]));
    else
        put("\"\"", 2);
    put("\r\n", 2);
}

inline int32_t le32(const uint8_t *p)
{
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                   uint32_t(p[3]) << 24);
}
} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_2_floor OUTPUT.csv FILE.vkt...\n");
        return 2;
    }
    outFd = open(argv[1], O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (outFd < 0)
        return 1;
    static const char header[] =
        "\xEF\xBB\xBF\"Id\";\"Date\";\"Time\";\"State\";\"Mass\";\"Unit\";\"Info\"\r\n";
    put(header, sizeof header - 1);
    for (int f = 2; f < argc; ++f) {
        const int fd = open(argv[f], O_RDONLY);
        struct stat st{};
        if (fd < 0 || fstat(fd, &st) != 0)
            return 1;
        const size_t size = size_t(st.st_size);
        // An empty file is skipped before mmap, because a zero-length mapping fails.
        if (size == 0) {
            close(fd);
            continue;
        }
        void *mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED)
            return 1;
        madvise(mapped, size, MADV_SEQUENTIAL);
        const uint8_t *p = static_cast<const uint8_t *>(mapped);
        TRow pending;
        size_t at = 0;
        // Each record is a 4-byte head, a header of 22 bytes when r[3] is 3 and 17 bytes
        // otherwise, then the payload, then 4 trailing bytes. The payload length is the header's
        // last two bytes, little-endian. A record cut off by the end of the file ends that file.
        while (at + 4 <= size) {
            const uint8_t *r = p + at;
            const int header = r[3] == 3 ? 22 : 17;
            if (at + 4 + size_t(header) > size)
                break;
            const int length = r[2 + header] | r[3 + header] << 8;
            if (at + 4 + size_t(header) + size_t(length) + 4 > size)
                break;
            TRow row;
            row.Valid = true;
            row.Number = le32(r + 8);
            if (r[3] == 3) {
                row.Stamp = r + 16;
                row.Flag = r[23];
                if (row.Flag == 1 && length == 5) {
                    // The payload starts at r + 26, so r[30] is its fifth byte, unmasked with
                    // 0x5A.
                    row.State = uint8_t(r[30] ^ 0x5A);
                } else {
                    row.Frame = r + 26;
                    row.Length = length;
                }
            } else {
                row.Stamp = r + 12;
                row.Frame = r + 21;
                row.Length = length;
            }
            at += 4 + size_t(header) + size_t(length) + 4;
            // A weighing recorder's frame record completes the mass record just before it.
            if (r[3] == 3 && row.Flag == 0 && pending.Valid && pending.Number == row.Number) {
                pending.Frame = row.Frame;
                pending.Length = row.Length;
                continue;
            }
            // A row is written only when the next record turns out not to complete it. The file's
            // last row is written after the loop.
            if (pending.Valid)
                writeRow(pending);
            pending = row;
        }
        if (pending.Valid)
            writeRow(pending);
        munmap(mapped, size);
        close(fd);
    }
    flush();
    // The final flush empties the buffer. A failing close also fails the run.
    return close(outFd) == 0 ? 0 : 1;
}
