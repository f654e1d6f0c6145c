/*
 * Turns a list of named parts into a POST body and its matching Content-Type value. One binary
 * part switches the whole form from url-encoding to multipart, and ContentType and Encode each
 * make that choice afresh from the parts. They also work out the boundary separately, so the
 * header fits the body only if no part is added between the two calls.
 */
#include "engine/web/WebForm.h"

#include "engine/web/UrlEscape.h"

#include <algorithm>

namespace engine {

void WebForm::AddField(std::string name, std::string value)
{
    m_parts.push_back(Part{std::move(name), std::move(value), false, {}, {}});
}

void WebForm::AddField(std::string name, long long value) { AddField(std::move(name), std::to_string(value)); }

void WebForm::AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName,
                            std::string mimeType)
{
    // A std::string holds zero bytes like any others, so the data is kept unchanged.
    m_parts.push_back(
        Part{std::move(name), std::string(data.begin(), data.end()), true, std::move(fileName), std::move(mimeType)});
}

bool WebForm::IsMultipart() const
{
    return std::any_of(m_parts.begin(), m_parts.end(), [](const Part& p) { return p.binary; });
}

std::string WebForm::Boundary() const
{
    // The boundary must not occur inside any part; grow it until it doesn't.
    std::string boundary = "----orvex-form-boundary";
    // Ends because the parts are finite: if a value holds the candidate ending in 0, the next try
    // ends in 1.
    for (int n = 0;; ++n) {
        std::string candidate = boundary + std::to_string(n);
        bool clash = std::any_of(m_parts.begin(), m_parts.end(), [&](const Part& p) {
            return p.value.find(candidate) != std::string::npos || p.name.find(candidate) != std::string::npos;
        });
        if (!clash) return candidate;
    }
}

std::string WebForm::ContentType() const
{
    if (IsMultipart()) return "multipart/form-data; boundary=" + Boundary();
    return "application/x-www-form-urlencoded";
}

namespace {

// Quotes in a part header would end the name early; they are escaped as
// browsers do.
std::string HeaderSafe(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // A line break would end the header line early; a CR LF pair becomes two spaces.
        if (c == '"')
            out += "%22";
        else if (c == '\r' || c == '\n')
            out += ' ';
        else
            out += c;
    }
    return out;
}

}  // namespace

std::string WebForm::Encode() const
{
    std::string body;
    if (!IsMultipart()) {
        for (const Part& p : m_parts) {
            if (!body.empty()) body += '&';
            body += url::FormEscape(p.name);
            body += '=';
            body += url::FormEscape(p.value);
        }
        return body;
    }
    const std::string boundary = Boundary();
    for (const Part& p : m_parts) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + HeaderSafe(p.name) + "\"";
        if (p.binary) {
            body += "; filename=\"" + HeaderSafe(p.fileName) + "\"\r\n";
            body += "Content-Type: " + HeaderSafe(p.mimeType) + "\r\n";
        } else {
            body += "\r\nContent-Type: text/plain; charset=utf-8\r\n";
        }
        body += "\r\n";
        body += p.value;
        // This CRLF belongs to the delimiter that follows, so the receiver does not count it as
        // part of the value.
        body += "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

}  // namespace engine
