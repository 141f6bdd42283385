/*
 * Builds two tables of revenue rows, one for each public accessor. Countries with figures of their
 * own are added one by one through Add, and the rest come from packed strings of country codes
 * that AddTypical expands with the shared estimate. Each table is built on the first call and then
 * returned by reference, so callers share one unchanging copy.
 */
#include "services/ads/ConfRevenues.h"

#include <optional>
#include <string_view>

namespace {

using Rows = std::vector<ConfRevenueItem>;

constexpr char FULL[] = "full";
constexpr char VIDEO[] = "rewarded_video";
constexpr char BANNER[] = "banner";

// Countries without figures of their own share one estimate.
constexpr float TYPICAL_FULL = 0.004f;
constexpr float TYPICAL_VIDEO = 0.006f;
constexpr float TYPICAL_BANNER = 0.0002f;

// The pieces join into one string, so the space before each closing quote matters: without it
// every later code would be cut one letter off. A country with a row of its own must stay out of
// this list, because nothing removes duplicates.
constexpr std::string_view TYPICAL_HC =
    "AD AE AF AL AM AO AR AT AU AW AZ BA BB BD BE BF BG BH BL BM BN BO BR BS BT BW BY BZ CA CD CG CH CI CL CN CO CR "
    "CV CW CY CZ DE DJ DK DO DZ EC EE EG ES ET FI FJ FM FO FR GA GB GD GE GF GG GH GI GL GM GN GP GR GT GY HK HN HR "
    "HT HU ID IE IL IM IN IQ IS IT JE JM JO JP KE KG KH KN KR KW KY KZ LA LB LC LK LT LU LV LY MA MD ME MF MK ML MM "
    "MN MO MQ MR MT MU MV MW MX MY MZ NA NC NG NI NL NO NP NZ OM PA PE PF PH PK PL PR PS PT PY QA RE RO RS RU RW SA "
    "SC SD SE SG SI SK SL SM SN SO SR SS SV SX SZ TC TH TJ TM TN TR TT TZ UA UG UY UZ VE VG VI VN VU YE YT ZA ZM ZW ";
constexpr std::string_view TYPICAL_IDLE =
    "AD AE AF AL AM AR AT AU AX AZ BA BD BE BG BH BL BM BN BR BY CA CF CH CI CL CN CO CR CW CY CZ DE DK DO DZ EC EE "
    "EG ES FI FM FR GB GD GE GG GI GL GP GR HK HN HR HU ID IE IL IN IQ IS IT JE JM JO JP KE KH KR KW KY KZ LA LB LC "
    "LI LK LT LU LV LY MA MC MD ME MF MK MM MO MQ MT MX MY NC NG NI NL NO NP NZ OM PE PF PH PK PL PM PR PS PT PY QA "
    "RE RO RS RU SA SC SE SG SI SK SV SX TH TN TR TT UA UY VE VG VI VN ZA ";
// These countries get rows for "full" and "rewarded_video" only.
constexpr std::string_view TYPICAL_IDLE_WITHOUT_BANNER =
    "AG AI AO AW BB BJ BO BS BZ CD CG CM CV DJ DM FJ FO GF GM GT GU GY IM KG MG MH ML MN MP MR MU MV NA PA PG PW RW "
    "SD SL SN SO SR TJ TZ UZ VC YE ZW ";

// Without a banner figure the country gets two rows instead of three, so a missing figure is not
// mistaken for a revenue of zero.
void Add(Rows& rows, const std::string& country, float full, float video, std::optional<float> banner) {
    rows.push_back({country, FULL, full});
    rows.push_back({country, VIDEO, video});
    if (banner) rows.push_back({country, BANNER, *banner});
}

// Each code is two letters and a space.
void AddTypical(Rows& rows, std::string_view countries, std::optional<float> banner) {
    // In "AD AE AF " the offsets are 0, 3 and 6, and the two letters taken at 3 are "AE".
    for (size_t at = 0; at < countries.size(); at += 3)
        Add(rows, std::string(countries.substr(at, 2)), TYPICAL_FULL, TYPICAL_VIDEO, banner);
}

Rows BuildHypercasual() {
    Rows rows;
    Add(rows, "TW", 0.03110363f, 0.04088689f, 0.0005892187f);
    Add(rows, "US", 0.028966362f, 0.032754622f, 0.0009462149f);
    Add(rows, "#N/A", 0.006744132f, 0.008710797f, 0.00032068708f);
    // Written out because its rows run full, banner, video, an order that Add does not produce.
    rows.insert(rows.end(), {{"MC", FULL, TYPICAL_FULL}, {"MC", BANNER, 0.000012f}, {"MC", VIDEO, TYPICAL_VIDEO}});
    AddTypical(rows, TYPICAL_HC, TYPICAL_BANNER);
    Add(rows, "GU", 0.0032457693f, 0.001392f, 0.0046f);
    // Only the video figure differs from the shared estimate here.
    Add(rows, "BJ", TYPICAL_FULL, 0.0003f, TYPICAL_BANNER);
    Add(rows, "NE", 0.00157f, 0.002355f, 0.000036f);
    return rows;
}

Rows BuildIdle() {
    Rows rows{{"US", VIDEO, 0.036115937f}, {"US", FULL, 0.027780231f}, {"US", BANNER, 0.000363236f}};
    Add(rows, "TW", 0.024266275f, 0.030718539f, 0.000173315f);
    Add(rows, "ZM", 0.12855846f, 0.19283769f, std::nullopt);
    Add(rows, "SM", TYPICAL_FULL, TYPICAL_VIDEO, 0.0023f);
    AddTypical(rows, TYPICAL_IDLE, TYPICAL_BANNER);
    AddTypical(rows, TYPICAL_IDLE_WITHOUT_BANNER, std::nullopt);
    Add(rows, "TC", TYPICAL_FULL, 0.000776522f, TYPICAL_BANNER);
    Add(rows, "MZ", 0.001879231f, 0.004905957f, 0.0000063658f);
    // Has its own "full" figure, the typical video figure and no banner row.
    Add(rows, "UG", 0.001392522f, TYPICAL_VIDEO, std::nullopt);
    Add(rows, "BT", 0.003333333f, 0.005f, std::nullopt);
    return rows;
}

}  // namespace

const Rows& ConfRevenues::revenues_HC() {
    // A function-local static is initialized once, even if several threads make the first call
    // together.
    static const Rows rows = BuildHypercasual();
    return rows;
}

const Rows& ConfRevenues::revenues_IDLE() {
    static const Rows rows = BuildIdle();
    return rows;
}
