/*
 * Blits one render texture into another, either by running the image program registered under the
 * material's shader name or by copying texels. Programs live in one process-wide map that is
 * searched on each such blit, so a program may be registered after the material was made. When the
 * device is logging, the command is recorded before the drawing.
 */
#include "engine/render/Graphics.h"

#include <map>

#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

std::map<std::string, ImageProgram>& Programs()
{
    static std::map<std::string, ImageProgram> programs;
    return programs;
}

void Copy(const RenderTexture& source, RenderTexture& destination)
{
    const int w = destination.width(), h = destination.height(), d = destination.depthSlices();
    // Texels are taken over whole only if size, depth and channel count agree and the destination
    // is not normalised; otherwise each value goes through SetTexel.
    if (w == source.width() && h == source.height() && d == source.depthSlices() &&
        destination.channels() == source.channels() && !destination.normalised()) {
        destination.texels() = source.texels();
        return;
    }
    // The half offset samples at texel centres: a destination 2 wide reads u = 0.25 and 0.75.
    for (int z = 0; z < d; ++z)
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                destination.SetTexel(x, y, z,
                                     source.Sample((x + 0.5f) / w, (y + 0.5f) / h, (z + 0.5f) / static_cast<float>(d)));
}

}  // namespace

void Graphics::RegisterImageProgram(const std::string& shaderName, ImageProgram program)
{
    Programs()[shaderName] = std::move(program);
}

bool Graphics::HasImageProgram(const std::string& shaderName) { return Programs().count(shaderName) != 0; }

void Graphics::Blit(const std::shared_ptr<RenderTexture>& source, const std::shared_ptr<RenderTexture>& destination,
                    const Material* material)
{
    if (!destination) return;
    if (!destination->IsCreated()) destination->Create();
    if (RenderDevice::logging()) {
        DeviceCommand c;
        c.kind = DeviceCommand::Kind::Blit;
        if (material && material->shader()) c.shader = material->shader()->name();
        // A copy, so later property edits on the caller's material don't alter the logged command.
        if (material) c.material = std::make_shared<const Material>(*material);
        c.source = source ? source->name : std::string();
        c.destination = destination->name;
        RenderDevice::Record(std::move(c));
    }
    if (material && material->shader()) {
        auto it = Programs().find(material->shader()->name());
        if (it != Programs().end()) {
            destination->texels();
            it->second(*material, source.get(), *destination);
            return;
        }
    }
    // Without a program, a null source or a blit of a texture onto itself copies nothing.
    if (source && source != destination) Copy(*source, *destination);
}

void Graphics::ResetPrograms() { Programs().clear(); }

}  // namespace engine
