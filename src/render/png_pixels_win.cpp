// The Windows Imaging Component's PNG decoder, on a stream over the caller's bytes, so that no
// file is opened or locked, converted to straight 32-bit BGRA.
#include <windows.h>

#include <wincodec.h>

#include "base/unique_handle.h"
#include "render/png_pixels.h"

namespace {

template <class Interface> void release(Interface* object) { object->Release(); }
template <class Interface> using Com = Unique<Interface*, release<Interface>>;

// The object `make(&pointer)` makes, or an empty owner when it fails.
template <class Interface, class Make> Com<Interface> made(Make make) {
    Interface* object = nullptr;
    const bool done = SUCCEEDED(make(&object));
    Com<Interface> owner(object);
    if (!done) owner.reset();
    return owner;
}

// COM on this thread for as long as it lives, when the thread had none.
class ComApartment {
public:
    ComApartment() : owned_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {}
    ~ComApartment() {
        if (owned_) CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool owned_;
};

} // namespace

std::optional<std::vector<std::uint32_t>> decodePngPixels(std::string_view checkedBytes, int width, int height) {
    const ComApartment apartment;
    const auto factory = made<IWICImagingFactory>([](IWICImagingFactory** object) {
        return CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object));
    });
    if (!factory) return std::nullopt;
    const auto stream = made<IWICStream>([&](IWICStream** object) { return factory.get()->CreateStream(object); });
    // The stream only reads the bytes.
    auto* bytes = reinterpret_cast<BYTE*>(const_cast<char*>(checkedBytes.data()));
    if (!stream || FAILED(stream.get()->InitializeFromMemory(bytes, static_cast<DWORD>(checkedBytes.size()))))
        return std::nullopt;
    const auto decoder = made<IWICBitmapDecoder>([&](IWICBitmapDecoder** object) {
        return factory.get()->CreateDecoder(GUID_ContainerFormatPng, nullptr, object);
    });
    if (!decoder || FAILED(decoder.get()->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)))
        return std::nullopt;
    const auto frame =
        made<IWICBitmapFrameDecode>([&](IWICBitmapFrameDecode** object) { return decoder.get()->GetFrame(0, object); });
    UINT frameWidth = 0;
    UINT frameHeight = 0;
    if (!frame || FAILED(frame.get()->GetSize(&frameWidth, &frameHeight)) || frameWidth != static_cast<UINT>(width) ||
        frameHeight != static_cast<UINT>(height))
        return std::nullopt;
    const auto converter = made<IWICFormatConverter>(
        [&](IWICFormatConverter** object) { return factory.get()->CreateFormatConverter(object); });
    if (!converter ||
        FAILED(converter.get()->Initialize(frame.get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone, nullptr,
                                           0.0, WICBitmapPaletteTypeCustom)))
        return std::nullopt;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const UINT stride = static_cast<UINT>(width) * 4;
    if (FAILED(converter.get()->CopyPixels(nullptr, stride, stride * static_cast<UINT>(height),
                                           reinterpret_cast<BYTE*>(pixels.data()))))
        return std::nullopt;
    return pixels;
}
