#pragma once

// Where a picked picture comes from. The values are the platform picker's own numbers;
// callers may hand over other numbers, which the picker refuses.
enum class ImageSourceType : int { photoLibrary = 0, camera = 1, savedPhotosAlbum = 2 };
