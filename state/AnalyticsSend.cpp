/*
 * Hands a custom event to the engine's analytics and turns a standard exception into an error log
 * entry, so callers need no try block for it.
 */
#include "state/AnalyticsSend.h"

#include "state/ErrorLogWriter.h"

#include <exception>

namespace orvex {

void SendAnalyticsEvent(const std::string& name, engine::AnalyticsValues values)
{
    try {
        engine::Analytics::Instance().SendCustomEvent(name, std::move(values));
    } catch (const std::exception& e) {
        ErrorLogWriter::WriteToLogFile(std::string("There was a error sending analytics data ") + e.what());
    }
}

}  // namespace orvex
