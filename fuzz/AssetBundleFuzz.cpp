// A bundle's "manifest.json" (stage bundles, mod assets) over a bundle that
// also holds an image and a text: load every asset it names, copy every
// object template, unload.

#include "charts/CustomStageInfo.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetBundle.h"
#include "engine/render/Texture.h"
#include "engine/util/ZipArchive.h"
#include "fuzz/FuzzSupport.h"

#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path BaseBundle() { return orvex::fuzz::Scratch() / "base.bundle"; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::AssetBundleBuilder builder;
    engine::Texture2D cover(2, 2);
    builder.AddTexture("Cover", cover);
    builder.AddText("Readme", "read me");
    if (!builder.Write(BaseBundle())) orvex::fuzz::Fail("cannot write the base bundle");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    orvex::fuzz::FreshEngine();
    orvex::CustomStageInfo::RegisterBundleReader();
    const fs::path path = orvex::fuzz::Scratch() / "fuzz.bundle";
    std::error_code ec;
    fs::remove(path, ec);
    // A failed copy into the memory-backed scratch folder once left an empty
    // file here while other targets ran beside this one. That is the
    // harness's trouble, not a fault of the bundle reader: leave the input
    // untried rather than report it.
    if (!fs::copy_file(BaseBundle(), path, fs::copy_options::overwrite_existing, ec) || ec) return 0;
    {
        auto zip = engine::ZipArchive::open(path, engine::ZipArchive::Mode::Write);
        if (!zip || !zip->writeText("manifest.json", orvex::fuzz::AsText(data, size)) || !zip->close())
            orvex::fuzz::Fail("cannot write the manifest");
    }
    if (auto bundle = engine::AssetBundle::LoadFromFile(path)) {
        for (const auto& name : bundle->GetAllAssetNames()) {
            auto asset = bundle->Load(name);
            if (asset.isObject() && asset.object()) engine::Object::Instantiate(asset.object());
        }
        bundle->Unload(true);
    }
    engine::AssetBundle::UnloadAllAssetBundles(true);
    return 0;
}
