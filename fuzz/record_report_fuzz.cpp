// A record's bytes through the check, the load, the settling ticks, the calculation and the
// report, as the report tool takes them. Built twice: as they come, and with the check
// sums made right (ZORVENKA_FUZZ_SEAL) so that the fields themselves are reached.
#include "cli/record_report.h"
#include "platform/date_value.h"
#include "record_seal.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

std::string RecordFile()
{
    const std::filesystem::path shm("/dev/shm");
    const std::filesystem::path folder =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    return (folder / ("zorvenka-fuzz-" + std::to_string(getpid()) + ".kvt")).string();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string path = RecordFile();
    std::string bytes(reinterpret_cast<const char*>(data), size);
#ifdef ZORVENKA_FUZZ_SEAL
    bytes = SealedRecord(bytes);
#endif
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    RecordReportOptions options;
    options.Today = EncodeDate(2008, 5, 14);
    options.AsIs = size > 0 && (data[size - 1] & 1) != 0;
    std::ostringstream messages;
    ReportOfRecord(path, options, messages);
    std::remove(path.c_str());
    return 0;
}
