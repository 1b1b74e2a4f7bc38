#pragma once

#include "kit/core/consent/ConsentType.h"
#include "kit/core/json/JsonMapper.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavelund::Privacy::Serialization {

// Code of the privacy namespaces that names the kit's serializer as Serialization::Json finds it
// here as well.
namespace Json = Tavelund::Serialization::Json;

// A link shown with a line of the consent screen; no label shows the address alone.
struct ConsentUrl {
    std::optional<std::string> Label;
    std::string Url;

    ConsentUrl() = default;
    ConsentUrl(std::optional<std::string> label, std::string url) : Label(std::move(label)), Url(std::move(url)) { }
    explicit ConsentUrl(std::string url) : Url(std::move(url)) { }

    static void DescribeJson(Json::Fields<ConsentUrl>& fields)
    {
        fields.Add("label", &ConsentUrl::Label);
        fields.Add("url", &ConsentUrl::Url);
    }
};

// One line of the screen, and one element of its answer.
struct Consent {
    ConsentType Type = ConsentType::None;
    bool Required = false;
    std::optional<std::string> Prompt;
    std::vector<ConsentUrl> ConsentUrls;
    bool Hidden = false;
    bool Granted = false;

    static void DescribeJson(Json::Fields<Consent>& fields)
    {
        fields.Add("type", &Consent::Type);
        fields.Add("required", &Consent::Required);
        fields.Add("prompt", &Consent::Prompt);
        fields.Add("consentUrls", &Consent::ConsentUrls);
        fields.Add("hidden", &Consent::Hidden);
        fields.Add("granted", &Consent::Granted);
    }
};

// What the native screen is asked to show.
struct ConsentRequest {
    std::string Body;
    std::string ConfirmButtonTitle;
    std::vector<Consent> Consents;
    bool PauseGame = false;

    static void DescribeJson(Json::Fields<ConsentRequest>& fields)
    {
        fields.Add("body", &ConsentRequest::Body);
        fields.Add("confirmButtonTitle", &ConsentRequest::ConfirmButtonTitle);
        fields.Add("consents", &ConsentRequest::Consents);
        fields.Add("pauseGame", &ConsentRequest::PauseGame);
    }
};

// What the native screen answers; only the type and the choice of each line count.
struct ConsentResponse {
    std::vector<Consent> Consents;

    static void DescribeJson(Json::Fields<ConsentResponse>& fields)
    {
        fields.Add("consents", &ConsentResponse::Consents);
    }
};

} // namespace Tavelund::Privacy::Serialization
