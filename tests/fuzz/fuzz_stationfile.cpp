#include "fuzztargets.h"
#include "stationinput.h"

namespace pluvex::fuzz {

void stationFile(const uint8_t *data, std::size_t size)
{
    readAsStationFile(data, size, DataFormat::Cma, "SURF_CLI_CHN_MUL_DAY-PRE-13011-199101.TXT");
    readAsStationFile(data, size, DataFormat::Auto, "data.txt");
}

} // namespace pluvex::fuzz

#ifdef PLUVEX_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    pluvex::fuzz::stationFile(data, size);
    return 0;
}
#endif
