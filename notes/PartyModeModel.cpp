/*
 * Fills in a missing board map and writes the record as text.
 */
#include "notes/PartyModeModel.h"

namespace orvex {

void PartyModeModel::Repair()
{
    // A map that was read is kept.
    if (!partyScores) partyScores.emplace();
}

std::string PartyModeModel::SerializeToJSON() const
{
    ListNumbering numbering;
    return engine::json::write(*this);
}

}  // namespace orvex
