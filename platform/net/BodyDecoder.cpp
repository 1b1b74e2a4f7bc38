#include "platform/net/BodyDecoder.h"

#include "platform/net/HttpHeaders.h"

#include <zlib.h>

namespace net {

namespace {

// zlib's window size, plus 32: detect a gzip or a zlib header by itself.
constexpr int kAnyHeaderWindow = 15 + 32;

} // namespace

std::unique_ptr<BodyDecoder> BodyDecoder::For(std::string_view contentEncoding)
{
    for (const char* known : { "gzip", "x-gzip", "deflate" }) {
        if (EqualsIgnoreCase(contentEncoding, known)) return std::make_unique<BodyDecoder>();
    }
    return nullptr;
}

BodyDecoder::BodyDecoder() : stream_(std::make_unique<z_stream_s>())
{
    inflateInit2(stream_.get(), kAnyHeaderWindow);
}

BodyDecoder::~BodyDecoder()
{
    inflateEnd(stream_.get());
}

bool BodyDecoder::Decode(std::string_view compressed, std::string& decoded)
{
    stream_->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream_->avail_in = static_cast<uInt>(compressed.size());
    char buffer[16384];
    do {
        stream_->next_out = reinterpret_cast<Bytef*>(buffer);
        stream_->avail_out = sizeof buffer;
        const int result = inflate(stream_.get(), Z_NO_FLUSH);
        // Nothing more can come out until more goes in.
        if (result == Z_BUF_ERROR) break;
        if (result != Z_OK && result != Z_STREAM_END) return false;
        decoded.append(buffer, sizeof buffer - stream_->avail_out);
        finished_ = result == Z_STREAM_END;
    } while (!finished_ && (stream_->avail_in > 0 || stream_->avail_out == 0));
    return true;
}

bool BodyDecoder::CutShort() const
{
    return stream_->total_in > 0 && !finished_;
}

} // namespace net
