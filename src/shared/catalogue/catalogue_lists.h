#pragma once

#include "forms/lists.h"
#include "shared/catalogue/catalogue.h"

namespace korvex::catalogue {

// These refill an editor's lists. Where one selects an item, the list's Click runs. A facing list that
// shows nothing counts as showing its first item.

/// Selects the first material.
void Creat_GGCL(const Catalogue& catalogue, List& pipeMaterial);
/// Selects the first of each.
void Creat_BQCL(const Catalogue& catalogue, List& padType, List& padMaterial);
/// Selects the first material and no standard.
void Creat_FaLanCmd(const Catalogue& catalogue, List& standard, List& flangeMaterial);
/// Loads the chosen standard, or the first, and lists its facings. Selects none.
void Creat_MfmCmd(Catalogue& catalogue, const List& standard, List& facing);
/// Selects nothing but the earlier pressure, and that only if the rules say so.
void Creat_YaLiCmd(const Catalogue& catalogue, List& pressure, const List& facing);
/// Selects nothing but the earlier DN, and that only if the rules say so.
void Creat_DGCmd(const Catalogue& catalogue, const List& pressure, List& dn, const List& facing);

/// A stored value that the catalogue does not offer joins the list, so that showing it does not lose it.
void showListed(List& list, const std::string& value);

} // namespace korvex::catalogue
