/*
 * Keeps a row's modified flag and matches its border to it; an inactive row still takes the flag
 * but leaves its border as it was.
 */
#include "modes/ModItem.h"

#include "engine/core/CensusEntry.h"
#include "engine/core/GameObject.h"

namespace orvex {

void ModItem::SetModified()
{
    modified = true;
    if (border && gameObject()->activeInHierarchy()) border->SetActive(true);
}

void ModItem::SetUnmodified()
{
    modified = false;
    if (border && gameObject()->activeInHierarchy()) border->SetActive(false);
}

}  // namespace orvex

ENGINE_COMPONENT(orvex::ModItem);
