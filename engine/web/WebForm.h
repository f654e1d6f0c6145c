#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// The fields of a form POST, kept in the order they were added (the game server
// reads its login fields in a fixed order). Text fields alone are sent
// url-encoded; once a binary part is added the form goes as multipart/form-data.
class WebForm {
public:
    void AddField(std::string name, std::string value);
    void AddField(std::string name, long long value);
    void AddBinaryData(std::string name, std::vector<std::uint8_t> data, std::string fileName = "file.dat",
                       std::string mimeType = "application/octet-stream");

    bool IsMultipart() const;
    bool empty() const { return m_parts.empty(); }

    // Content-Type header value for the body, with the boundary for multipart.
    std::string ContentType() const;
    // The request body.
    std::string Encode() const;

private:
    struct Part {
        std::string name;
        std::string value;
        bool binary = false;
        std::string fileName;
        std::string mimeType;
    };
    std::string Boundary() const;

    std::vector<Part> m_parts;
};

}  // namespace engine
