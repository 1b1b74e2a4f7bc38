#include "platform/net/TransportError.h"

namespace net {

std::string_view ToString(TransportError error)
{
    switch (error) {
    case TransportError::None: return "None";
    case TransportError::Refused: return "Refused";
    case TransportError::Timeout: return "Timeout";
    case TransportError::Inactivity: return "Inactivity";
    case TransportError::TlsFailure: return "TlsFailure";
    case TransportError::Cancelled: return "Cancelled";
    case TransportError::InvalidUrl: return "InvalidUrl";
    case TransportError::InsecureUrl: return "InsecureUrl";
    case TransportError::WriteFailed: return "WriteFailed";
    case TransportError::Other: return "Other";
    }
    return "Other";
}

} // namespace net
