#pragma once

#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace net {

// Undoes a "gzip" or "deflate" content coding as the body arrives, for requests that asked for
// compressed answers.
class BodyDecoder {
public:
    // Null for a coding it does not know (an answer that is not compressed among them).
    static std::unique_ptr<BodyDecoder> For(std::string_view contentEncoding);

    BodyDecoder();
    ~BodyDecoder();
    BodyDecoder(const BodyDecoder&) = delete;
    BodyDecoder& operator=(const BodyDecoder&) = delete;

    // Appends what `compressed` decodes to; false when it is not valid compressed data.
    bool Decode(std::string_view compressed, std::string& decoded);
    // Some compressed data came and its stream never ended.
    bool CutShort() const;

private:
    std::unique_ptr<z_stream_s> stream_;
    bool finished_ = false;
};

} // namespace net
