/*
 * Puts one song container through the full read and the quick header read and compares the
 * answers. StartSongReader comes first, since it resets the engine and creates the Serializer
 * component. The container comes from WriteContainer or from raw bytes the target has written
 * itself.
 */
#include "fuzz/SongReading.h"

#include "charts/ChartHeader.h"
#include "charts/Serializer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/util/ZipArchive.h"
#include "fuzz/FuzzSupport.h"
#include "state/InfoProviderStatics.h"

#include <system_error>

namespace orvex::fuzz {

namespace fs = std::filesystem;

void StartSongReader()
{
    FreshEngine();
    Serializer::ResetStatics();
    InfoProviderStatics::Create();
    auto* serializer = engine::GameObject::Create("[Serializer]")->AddComponent<Serializer>();
    serializer->SetZipPassword("fuzz-container-pass");
    engine::Runtime::Step(1.0 / 72.0);
    if (!Serializer::Initialized()) Fail("the song reader did not start");
}

void ReadBothWays(const fs::path& path)
{
    std::shared_ptr<Chart> chart;
    const bool full = Serializer::LoadFronFile(path.string(), &chart);
    const auto header = Serializer::ReadHeaderAhead(path.string());
    // The check runs one way: a container that reads in full but yields no header passes. Fail
    // does not return, so chart is dereferenced only after the full read reported success.
    if (header) {
        if (!full) Fail("the header read vouched for a container the full read refused");
        if (!(*header == ChartHeader::FromChart(*chart))) Fail("the header read differs from the full read");
    }
    // Failed reads append to the error log; keep it from growing for hours.
    std::error_code ec;
    fs::remove(DataFolder() / "ErrorLog.txt", ec);
}

void WriteContainer(const fs::path& path, std::string_view chart)
{
    auto zip = engine::ZipArchive::open(path, engine::ZipArchive::Mode::Create);
    if (!zip) Fail("cannot make a container: " + zip.message());
    engine::ZipArchive::WriteOptions options;
    options.compression = engine::ZipCompression::Store;
    if (!zip->writeText(Serializer::CHART_ENTRY, chart, options)) Fail("cannot write the chart entry");
    // A zip's central directory comes last in the file, so the container is complete only once
    // close succeeds.
    if (!zip->close()) Fail("cannot close the container");
}

}  // namespace orvex::fuzz
