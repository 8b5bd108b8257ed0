/*
 * Holds a picture file's bytes and decodes them into RGBA surfaces through SDL2_image. Read loads
 * the bytes and sets up the SVG side when they look like one; Draw then takes either the SVG path,
 * with the text rewritten to the wanted size, or the raster path, where a PNG must first pass
 * PngDamage. Both paths end in AsRgba, so AllClear can rely on four bytes per pixel with alpha
 * last.
 */
#include "app/common/PictureSource.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <fstream>
#include <sstream>

namespace dh::app {

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t ReadBigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The cast matters where char is signed: a byte such as 0x89 would otherwise widen to a negative
  // number and spoil the upper bits. Bytes 00 00 01 02 give 258.
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The CRC-32 that PNG chunks carry, taken a byte at a time. The table is built on the first call
// and kept for later ones.
std::uint32_t Crc32(std::string_view data) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : data) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Takes ownership of the decoded surface: it is either returned as it is or freed after the
// conversion, also when that fails and null comes back.
SurfacePtr AsRgba(SDL_Surface* decoded) {
  if (!decoded) return nullptr;
  if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return SurfacePtr(decoded);
  SurfacePtr converted(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(decoded);
  return converted;
}

}  // namespace

bool PictureSource::IsPng() const {
  // Four bytes are enough here, so a PNG whose later signature bytes were altered still counts as
  // one; PngDamage compares all eight and gives the reason.
  return bytes_.starts_with(kPngSignature.substr(0, 4));
}

void SurfaceFree::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

std::unique_ptr<PictureSource> PictureSource::Read(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  if (!in || !(bytes << in.rdbuf())) {
    error = "the file cannot be read";
    return nullptr;
  }
  auto source = std::unique_ptr<PictureSource>(new PictureSource);
  source->bytes_ = std::move(bytes).str();
  if (SvgPicture::LooksLikeSvg(source->bytes_)) source->svg_.emplace(source->bytes_);
  return source;
}

std::optional<std::string> PictureSource::PngDamage(const std::string& bytes) {
  if (!bytes.starts_with(kPngSignature)) return "it is not a PNG file";
  std::size_t at = kPngSignature.size();
  bool first = true;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes besides
  // the data. A header chunk at offset 8 with 13 bytes of data puts the next chunk at 8 + 12 + 13
  // = 33.
  while (at + 12 <= bytes.size()) {
    const std::uint32_t length = ReadBigEndian(bytes, at);
    const std::string type = bytes.substr(at + 4, 4);
    if (first && type != "IHDR") return "it does not start with a PNG header chunk";
    first = false;
    // The loop condition leaves at least 12 bytes, so this subtraction cannot wrap below zero. The
    // test must come before the checksum is read, which lies beyond the data.
    if (length > bytes.size() - at - 12) return "it is cut off inside its " + type + " chunk";
    const std::uint32_t stored = ReadBigEndian(bytes, at + 8 + length);
    // The checksum covers the type and the data but not the length field.
    if (Crc32(std::string_view(bytes).substr(at + 4, 4 + length)) != stored)
      return "its " + type + " chunk is damaged (the checksum does not match)";
    at += 12 + length;
    if (type == "IEND") return std::nullopt;
  }
  return "it is cut off before its end chunk";
}

bool PictureSource::AllClear(SDL_Surface* surface) {
  // No surface, or one that cannot be locked, counts as clear.
  if (!surface || SDL_LockSurface(surface) != 0) return true;
  bool clear = true;
  for (int y = 0; y < surface->h && clear; ++y) {
    // Rows are stepped by pitch, since a surface may have padding after its last pixel.
    const auto* row =
        static_cast<const Uint8*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x)
      if (row[4 * x + 3] != 0) {  // RGBA32 keeps alpha in its fourth byte
        clear = false;
        break;
      }
  }
  SDL_UnlockSurface(surface);
  return clear;
}

SurfacePtr PictureSource::Draw(int width, int height, std::string& error) const {
  SDL_Surface* decoded = nullptr;
  if (svg_) {
    // An SVG with findings but a usable width is still drawn; without a width there is no size to
    // work from, so its first finding becomes the error.
    if (!svg_->Findings().empty() && svg_->ViewWidth() <= 0) {
      error = svg_->Findings().front().message;
      return nullptr;
    }
    const std::string sized = svg_->AtSize(std::max(width, 1), std::max(height, 1));
    // SDL reads straight from this memory without copying it, so the sized text must live until
    // the decoding is done.
    SDL_RWops* text = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    decoded = IMG_LoadSizedSVG_RW(text, 0, 0);  // the root's own size, which AtSize set
    SDL_RWclose(text);
  } else {
    if (IsPng()) {
      if (const auto damage = PngDamage(bytes_)) {
        error = *damage;
        return nullptr;
      }
    }
    // The final 1 makes SDL_image close the stream itself, unlike the SVG branch, which closes its
    // own.
    decoded = IMG_Load_RW(SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size())), 1);
  }
  if (!decoded) {
    error = std::string("it cannot be decoded (") + IMG_GetError() + ")";
    return nullptr;
  }
  SurfacePtr rgba = AsRgba(decoded);
  if (!rgba) error = std::string("it cannot be converted (") + SDL_GetError() + ")";
  return rgba;
}

}  // namespace dh::app
