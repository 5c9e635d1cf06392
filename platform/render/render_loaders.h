#pragma once
// Catalogue loaders for the render kinds:
//   Load<Texture2D>(path)  reads PATH.png;
//   Load<Sprite>(path)     reads PATH.png and the optional PATH.sprite.json (pivot, ppu, border),
//                          or only the settings of a sprite cut from an atlas page (a texture
//                          shared by every sprite on it; sprite_settings.h).
// PNGs decode on the worker into CPU pixels; the GPU copy is made on the main thread, by an
// async load in parts within the frame's upload budget (the storage, then bands of rows), and
// the sprite or texture is handed out once the last band is in.
namespace engine {

class ResourceCatalogue;

void RegisterRenderLoaders(ResourceCatalogue& catalogue);

}  // namespace engine
