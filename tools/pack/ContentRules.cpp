/*
 * Checks the loaded config records against each other, the resource files and the set of known
 * terms. CheckContentRules makes one Rules object, whose CheckAll walks the store kind by kind and
 * lets overloading pick the Check for each record. The small helpers all end in
 * ConfigSources::Check, which looks up the line of the value it was handed and adds a problem. A
 * broken rule does not stop the run, so one pass can report many; a check returns early where the
 * rest of it would have nothing sound to read.
 */
#include "pack/ContentRules.h"

#include <fmt/core.h>

#include <cstdio>

#include "engine/resources/Resources.h"
#include "engine/scene/Ref.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/records/conf/ConfBonuses.h"
#include "foundation/records/conf/ConfBosses.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "foundation/records/conf/ConfCity.h"
#include "foundation/records/conf/ConfLevels.h"
#include "foundation/records/conf/ConfNotifications.h"
#include "foundation/records/conf/ConfShops.h"
#include "foundation/records/conf/ConfTimeRewards.h"
#include "foundation/records/conf/ConfUnits.h"
#include "pack/ConfigSources.h"
#include "pack/Terms.h"

namespace {
using enum EnumConsumable;

// The projection may be a member pointer or a lambda, and picks what is compared with `value`;
// without one the elements themselves are compared.
template <class List, class Value, class Projection = std::identity>
bool Has(const List& list, const Value& value, Projection projection = {}) {
    return std::ranges::find(list, value, projection) != std::end(list);
}

// Holds the sources and their store by reference, so both must outlive it, and the parts it reads
// have the very addresses under which their places were noted.
class Rules {
public:
    // The terms are gathered once, before the first record is checked, so each later Term is a
    // lookup in a finished set.
    explicit Rules(ConfigSources& sources) : _sources(sources), _store(sources.Store()), _terms(CheckTerms(sources)) {}

    // Checks every record of each of these kinds.
    template <class... Records>
    void CheckAll() {
        (_store.Foreach<Records>([this](const Records& record) { Check(record); }), ...);
    }

private:
    // `part` has to be a reference into the store. Its place is looked up when the condition
    // fails, so a copy passed by mistake goes unnoticed until the rule is broken, and then throws.
    // The condition comes back so that a caller can stop where later lines depend on it.
    template <class Part>
    bool Expect(bool condition, const Part& part, std::string_view rule) {
        return _sources.Check(condition, part, rule);
    }

    void Term(const std::string& term) {
        Expect(_terms.contains(term), term, fmt::format("there is no term \"{}\"", term));
    }
    void Icon(const std::string& path) { File(path, ".svg"); }
    void Template(const std::string& path) { File(path, ".yaml"); }
    // Records leave the extension out: "a/b" checked as an icon is looked up with ".svg", and the
    // problem names "a/b.svg".
    void File(const std::string& path, std::string_view extension) {
        Expect(Resources::FindFile(path, extension).has_value(), path,
               fmt::format("there is no file \"{}{}\"", path, extension));
    }

    // Takes the id by reference because its address is what leads to the line. A missing record is
    // reported here and comes back as null, so callers skip what depends on it and add no second
    // problem. Where a record of another kind is allowed, the checks use _store.Find, which
    // reports nothing.
    template <class T>
    const T* Record(const uint32_t& id) {
        const T* record = _store.Find<T>(id);
        Expect(record, id, fmt::format("this must be a {}", TypeName(typeid(T))));
        return record;
    }

    // What a price is in must drop from a boss, or be won somewhere.
    void Earnable(const ConfPrice& price) {
        if (!Expect(price.priceType == EnumOfferPrice::CONSUMABLE, price.priceType, "this is priced in a consumable"))
            return;
        const auto* currency = Record<ConfConsumable>(price.consumable);
        // The search covers the loot progressions of the whole store, but just their
        // additionalProgression: a currency that drops in mainProgression alone does not pass, as
        // it would stop dropping.
        bool drops = false;
        _store.Foreach<ConfMainFarmLootProgression>([&](const ConfMainFarmLootProgression& loot) {
            for (const ConfMainFarmLootLevel& level : loot.additionalProgression)
                for (const ConfLootSpawn& spawn : level.loot)
                    if (const auto* item = _store.Find<ConfLootItem>(spawn.item))
                        drops |= item->item == price.consumable;
        });
        // A null currency was reported by Record above, so it is let through here.
        Expect(!currency || drops, price.consumable, "bosses must go on dropping what a price is in");
    }

    // Code finds these records by ids that it holds itself.
    void Check(const ConfInventoryItem& item) {
        // Consumables are inventory items too, but their fixed id follows from their own type,
        // while other items go by itemType.
        const auto* consumable = dynamic_cast<const ConfConsumable*>(&item);
        const uint32_t id = consumable ? EnumHelper::IdFromConsumableType(consumable->type)
                                       : EnumHelper::IdFromUniqueType(item.itemType);
        // An id of 0 means that no fixed id belongs to this type, and the record may have
        // whichever it likes.
        Expect(id == 0 || item.id == id, item.id, fmt::format("this item's id must be {:#010x}", id));
        if (!item.icon.empty()) Icon(item.icon);
    }

    void Check(const ConfLootItem& loot) {
        Template(loot.prefab);
        const auto* item = Record<ConfConsumable>(loot.item);
        // If the item was not found its type is unknown; 0 then switches off the id rule, and the
        // missing item remains the one problem.
        const uint32_t id = item ? EnumHelper::LootIdFromConsumableType(item->type) : 0;
        Expect(id == 0 || loot.id == id, loot.id, fmt::format("this pick-up's id must be {:#010x}", id));
    }

    void Check(const ConfGameLevels& levels) {
        // The size is tested first, since levels[0] does not exist in an empty list. The return
        // below protects the later reads in the same way.
        const bool oneCommon = levels.levels.size() == 1 && levels.levels[0].levelType == EnumLevelType::COMMON;
        if (!Expect(oneCommon, levels.levels, "there is one level, and it is COMMON")) return;
        // Kept as a reference, because a copy of the id would have no line to report.
        const uint32_t& id = levels.levels[0].levelID;
        Expect(Resources::FindFile(fmt::format("Levels/Level{}", id), ".yaml").has_value(), id,
               "this level has no template");
        Expect(!levels.original.empty(), levels.original, "the default sequence is not empty");
        // With a single level the sequence can but repeat it: for level 1, the list 1, 1, 1
        // passes, and 1, 2 is reported at the 2.
        for (const uint32_t& played : levels.original) Expect(played == id, played, "there is no such level");
        Expect(!levels.customPatterns.empty(), levels.customPatterns, "there is a pattern for later rounds");
    }

    void Check(const ConfGameBuffs& buffs) {
        for (const ConfBuff& buff : buffs.buffs) {
            // A type listed twice is reported at both entries, because each of them counts 2.
            Expect(std::ranges::count(buffs.buffs, buff.buffType, &ConfBuff::buffType) == 1, buff.buffType,
                   "a buff is listed once");
            Expect(!buff.progression.levels.empty(), buff.progression, "a buff has levels");
            if (!buff.view.icon.empty()) Icon(buff.view.icon);
        }
    }

    void Check(const ConfEnvironments& locations) {
        // The enum's first name is skipped and needs no entry. The others come from the enum
        // itself, so ParseEnum has a value to dereference. A missing location has no line of its
        // own, and the list is named instead.
        for (const std::string_view name : EnumNames(EnumEnvironment{}).subspan(1))
            Expect(Has(locations.available, *ParseEnum<EnumEnvironment>(name), &ConfEnvironment::identify),
                   locations.available, fmt::format("the location {} is missing", name));
        for (const ConfEnvironment& location : locations.available) {
            Template(location.prefab);
            Icon(location.icon);
            // The hash sign is added for the parser: "A0B1C2" is read as "#A0B1C2", while a value
            // that brought its own sign would be read with two.
            Expect(Color::Parse("#" + location.fogColor).has_value(), location.fogColor,
                   "a fog colour is hex digits, with no #");
            Expect(!location.attacking.empty(), location.attacking, "a location has bosses");
            for (const EnumBoss& boss : location.attacking)
                Expect(boss != EnumBoss::UNKNOWN && std::ranges::count(location.attacking, boss) == 1, boss,
                       "a kind of boss appears once in a location");
        }
    }

    void Check(const ConfMainFarmPoints& bosses) {
        for (const std::string_view name : EnumNames(EnumBoss{}).subspan(1))
            Expect(Has(bosses.available, *ParseEnum<EnumBoss>(name), [](const auto& boss) { return boss->type; }),
                   bosses.available, fmt::format("the boss {} is missing", name));
        for (const auto& boss : bosses.available) {
            Icon(boss->icon);
            Expect(!boss->prefabVariants.empty(), boss->prefabVariants, "a boss has a template");
            for (const std::string& variant : boss->prefabVariants) Template(variant);
            const std::vector<float>& stages = boss->stagesHp;
            // adjacent_find looks for a first stage that is not above the next one, so equal
            // neighbours fail too: 0.7, 0.3, 0 passes, 0.5, 0.5, 0 does not, and a lone 0 does.
            // The test for an empty list has to come before back().
            Expect(!stages.empty() && stages.back() == 0 &&
                       std::ranges::adjacent_find(stages, std::less_equal()) == stages.end(),
                   stages, "stagesHp descends to 0");
        }
    }

    void Check(const ConfChallengeFarmPoints& bosses) {
        for (const auto& boss : bosses.available) Template(boss->prefabPath);
    }

    void Check(const ConfMainFarmLootProgression& loot) {
        // Every 100,000 coins are a pick-up of their own.
        constexpr uint32_t MOST_COINS = 3'000'000;
        Expect(!loot.additionalProgression.empty(), loot.additionalProgression, "additionalProgression is not empty");
        // Record runs for every spawn, so a drop that is no pick-up is reported whatever it is;
        // the limit is for coins alone. A count of exactly 3,000,000 passes, which makes 30
        // pick-ups of 100,000.
        for (const auto* levels : {&loot.mainProgression, &loot.additionalProgression})
            for (const ConfMainFarmLootLevel& level : *levels)
                for (const ConfLootSpawn& spawn : level.loot)
                    if (Record<ConfLootItem>(spawn.item) && spawn.item == EnumHelper::LootIdFromConsumableType(COIN))
                        Expect(spawn.count <= MOST_COINS, spawn.count, "this drop would be too many pick-ups");
    }

    void Check(const ConfSkill& skill) {
        Term(skill.title);
        Term(skill.description);
        Icon(skill.iconPath);
    }

    void Check(const ConfSkillsData& catalogue) {
        std::set<EnumSkillType> types;
        for (const uint32_t& id : catalogue.skills)
            if (const auto* skill = Record<ConfSkill>(id)) types.insert(skill->skillType);
        // Both sizes are needed. A list of 29 in which two skills share a type leaves 28 types,
        // and a list of 30 can still have 29 types. An id that is not a skill adds no type, so it
        // can break this rule as well as its own.
        Expect(types.size() == 29 && catalogue.skills.size() == 29, catalogue.skills,
               "there are 29 skills, each of its own type");
    }

    void Check(const ConfFarmsContainer& units) {
        using enum EnumClickerType;
        for (const ConfFarm& unit : units.farms) {
            Template(unit.prefabPath);
            Icon(unit.iconPath);
            Icon(unit.shopIconPath);
            Term(unit.name);
            Term(unit.description);
            // The spellbook texts are required of helicopters alone; another unit may leave them
            // unset.
            if (unit.type == HELICOPTER) {
                Term(unit.spellbookName);
                Term(unit.spellbookDesc);
            }
            Expect(unit.skills.empty() || (unit.type != SIMPLE && unit.type != TAP), unit.skills,
                   "soldiers and the tap weapon have no skills");
            CheckSkillsOf(unit);
        }
    }

    void CheckSkillsOf(const ConfFarm& unit) {
        using enum EnumSkillType;
        // The skills are gathered before they are compared, because the order rule needs pairs and
        // either one may be listed first. Ids that are not skills are reported and left out.
        std::vector<const ConfSkill*> skills;
        for (const uint32_t& id : unit.skills)
            if (const auto* skill = Record<ConfSkill>(id)) skills.push_back(skill);
        for (const ConfSkill* skill : skills) {
            Expect(unit.type != EnumClickerType::ROBOT || skill->needLevel == 0, skill->needLevel,
                   "robots earn no experience, so their skills need level 0");
            if (!Has(std::array{STRENGTH, BRAIN_BOOST, FORESIGHT}, skill->skillType)) continue;
            for (const ConfSkill* other : skills)
                if (other->skillType == CRITICAL_STOMP || other->skillType == SUPER_CRITICAL_STOMP)
                    Expect(skill->applyingOrder < other->applyingOrder, skill->applyingOrder,
                           "this skill applies before the critical hits, or it erases them");
        }
    }

    void Check(const ConfGameMarket& market) {
        for (const ConfGameMarketProgression& section : market.progressions)
            Expect(section.farmType != EnumClickerType::TAP, section.farmType, "the tap weapon is not in the market");
    }

    void Check(const ConfBaseMarket& market) {
        Expect(!market.sections.empty(), market.sections, "a market has a section");
        for (const ConfBaseMarketSection& section : market.sections) {
            Icon(section.previewPath);
            // Called for its report; the shop's contents are checked when its own record comes up.
            Record<ConfBaseShop>(section.shopProto);
        }
    }

    void Check(const ConfBaseShop& shop) {
        const bool previewed = shop.shopType == EnumShopType::SKIN || shop.shopType == EnumShopType::CONSUMABLE;
        Expect(previewed, shop.shopType, "the market previews skins and consumables alone");
        for (const auto& item : shop.confItems) {
            // The item itself is passed, not the pointer to it, because the place is looked up by
            // the address of the object.
            Expect(shop.shopType != EnumShopType::SKIN || dynamic_cast<const ConfSkinShopItem*>(item.get()), *item,
                   "a skin shop sells ConfSkinShopItem");
            Expect(item->price > 0, item->price, "an item has a price");
            Expect(item->itemAmount.amount > 0, item->itemAmount.amount, "an item is sold one or more at a time");
            // The slot can be read just when the item exists; otherwise Record has reported the id
            // already.
            if (const auto* owned = Record<ConfInventoryItem>(item->itemAmount.protoId))
                Expect(owned->slotType != EnumSlotType::NONE, item->itemAmount.protoId, "a market item can be worn");
            Template(item->previewPath);
            Icon(item->openPreviewIcon);
            Icon(item->hidedPreviewIcon);
        }
    }

    void Check(const ConfBonus& bonus) {
        Icon(bonus.icon);
        Term(bonus.name);
        Term(bonus.description);
        Expect(!bonus.levels.empty(), bonus.levels, "a bonus has levels");
        // The rules below are for the air strike; other bonuses are done here.
        if (bonus.bonus_type != EnumBonusType::AIR_STRIKE) return;
        Expect(!bonus.canUpgrade, bonus.canUpgrade, "the air strike's level changes nothing, so it is not sold");
        for (const ConfBonusLevel& level : bonus.levels)
            Expect(level.cooldown == 900, level.cooldown, "the air strike's cooldown is 900");
    }

    void Check(const ConfGameBonuses& bonuses) {
        for (const uint32_t& id : bonuses.bonuses) Record<ConfBonus>(id);
    }

    void Check(const ConfChallenge& challenge) {
        Expect(challenge.tiers.size() >= 2, challenge.tiers, "a challenge has two tiers or more");
        // Found by its alias, and null if no such record exists. That is then reported at the
        // challenge's boss, as is a list without this boss.
        const auto* bosses = _store.Find<ConfChallengeFarmPoints>("@main_farm/challenge_farm_point");
        Expect(bosses && Has(bosses->available, challenge.boss, [](const auto& boss) { return boss->type; }),
               challenge.boss, "this boss has no entry");
        for (const ConfChallengeTier& tier : challenge.tiers) {
            // In whole numbers 2 halves to 1, but 1 halves to 0.
            Expect(tier.target_value >= 2, tier.target_value, "a target stays above 0 when halved");
            int bonuses = 0, unlocks = 0;
            for (const ConfChallengeReward& reward : tier.rewards) {
                // A reward may be one of several kinds, so the first lookups are silent, and a
                // reward that fits none of them is reported by Record in the last branch.
                // Consumables are sorted out before that, or they would count as unlocks, being
                // inventory items themselves. A tier with one bonus, one skin and three
                // consumables passes; with two skins it does not.
                const bool isAmount =
                    _store.Find<ConfConsumable>(reward.proto_id) || _store.Find<ConfLootItem>(reward.proto_id);
                if (_store.Find<ConfBonus>(reward.proto_id)) {
                    ++bonuses;
                } else if (!isAmount && Record<ConfInventoryItem>(reward.proto_id)) {
                    ++unlocks;
                }
            }
            Expect(bonuses <= 1 && unlocks <= 1, tier.rewards, "a tier has at most one bonus and one unlock");
        }
    }

    void Check(const ConfChallengeProgress& list) {
        std::set<std::string_view> awarded;
        for (const uint32_t& id : list.challenges) {
            const auto* challenge = Record<ConfChallenge>(id);
            // Without this challenge the set of awards would be incomplete, and prizes would be
            // called missing that it may well give. The rest of the list waits until the id is put
            // right.
            if (!challenge) return;
            for (const ConfChallengeTier& tier : challenge->tiers) {
                for (const ConfChallengeReward& reward : tier.rewards) {
                    // Names from both enums go into one set, so the list of prizes below can mix
                    // bonus types and item types.
                    if (const auto* bonus = _store.Find<ConfBonus>(reward.proto_id))
                        awarded.insert(EnumName(bonus->bonus_type));
                    if (const auto* item = _store.Find<ConfInventoryItem>(reward.proto_id))
                        awarded.insert(EnumName(item->itemType));
                }
            }
        }
        for (const std::string_view prize :
             {"MONEY", "ATTACK", "SPEED", "BANK", "LAB", "WHEEL_OF_FORTUNE", "MERGE_HOUSE", "TANKS_MERGE"})
            Expect(awarded.contains(prize), list.challenges, fmt::format("no challenge of this list awards {}", prize));
    }

    void Check(const ConfCityBuilding& building) {
        Term(building.name);
        // The hint is optional, and an empty one is not looked up as a term.
        if (!building.hintTerm.empty()) Term(building.hintTerm);
        // The label shows the currency even when there is nothing to pay.
        if (Record<ConfConsumable>(building.price.consumable) && building.price.priceType != EnumOfferPrice::FREE)
            Earnable(building.price);
    }

    void Check(const ConfLab& lab) {
        for (const ConfResearchItem& research : lab.researches) {
            const auto* skill = Record<ConfSkill>(research.skill);
            // A skill that was not found counts as matching here, since Record has reported it.
            Expect(!skill || skill->skillType == research.type, research.skill, "this is another research's skill");
            Expect(!research.costs.empty(), research.costs, "a research has costs");
            for (const ConfResearchCost& level : research.costs) {
                // This asks that the price can be earned at all; the next rule narrows it to a
                // single currency. A level in another currency that does not drop either gets two
                // problems.
                Earnable(level.cost);
                Expect(level.cost.consumable == EnumHelper::IdFromConsumableType(RESEARCH_TOKEN), level.cost.consumable,
                       "research is priced in RESEARCH_TOKEN");
            }
        }
    }

    void Check(const ConfWheelOfFortune& wheel) {
        Expect(wheel.onceDayPrice.priceType == EnumOfferPrice::FREE, wheel.onceDayPrice,
               "the once-a-day price is FREE");
        Expect(wheel.defaultPrice.priceType != EnumOfferPrice::FREE, wheel.defaultPrice,
               "the default price is not FREE");
        // The first pack is the measure for the others below, so there must be one.
        if (!Expect(!wheel.itemPacks.empty(), wheel.itemPacks, "the wheel has a pack of prizes")) return;
        for (const ConfWheelOfFortuneItems& pack : wheel.itemPacks) {
            // If the first pack has 8 prizes and the third has 7, the third is the one reported.
            Expect(pack.items.size() == wheel.itemPacks[0].items.size(), pack.items,
                   "every pack has a prize for each sector");
            for (const ConfWheelOfFortuneItem& sector : pack.items) {
                for (const ConfWeightedItem* prize : {&sector.mainItem, &sector.replacingItem}) {
                    // The replacing prize is optional, and a protoId of 0 means there is none. The
                    // main prize gets no such exception. The two are told apart by address, as
                    // both have the same type.
                    if (prize == &sector.replacingItem && prize->item.protoId == 0) continue;
                    Expect(prize->weight >= 1, prize->weight, "a weight is 1 or more");
                    // With ConfBase as the kind, the prize may be any sort of record, as long as
                    // it exists.
                    Record<ConfBase>(prize->item.protoId);
                    Icon(prize->iconPath);
                }
            }
        }
    }

    void Check(const ConfDailyOffer& offer) {
        Expect(offer.sections.size() >= 3, offer.sections, "the offer has three sections or more");
        for (const ConfDailyOfferSection& section : offer.sections) {
            // The projection reaches through each entry to what it pays, so one coin entry among
            // the possible items is enough.
            Expect(Has(section.possibleItems, COIN, [](const auto& item) { return item.offerItem.item; }),
                   section.possibleItems, "each section has a COIN item");
            for (const ConfDailyOfferItem& item : section.possibleItems) {
                Icon(item.iconPath);
                Expect(Has(std::array{COIN, TICKET, CARDS, PANZER_SKILL_POINTS, HELICOPTER_SKILL_POINTS},
                           item.offerItem.item),
                       item.offerItem.item, "the offer cannot pay this");
            }
        }
    }

    void Check(const ConfDailyReward& ladder) {
        Expect(ladder.days.size() >= 4, ladder.days, "the ladder's first row has four days");
        for (const ConfDailyRewardDay& day : ladder.days) {
            Expect(day.items.uniqueItems.empty(), day.items.uniqueItems, "the ladder has no uniqueItems");
            // The id must be a consumable, not just an inventory item. The reward itself is not
            // needed here, so the result is dropped.
            Record<ConfConsumable>(day.items.reserveItem.item.protoId);
            Icon(day.items.reserveItem.iconPath);
        }
    }

    void Check(const ConfGameNotifications& notifications) {
        unsigned hour = 0, minute = 0;
        char extra = 0;
        // sscanf returns how many fields it filled. "19:30" fills two; "19:30x" and "19:305" also
        // fill `extra` and make three, and "19" makes one. The ranges are read after that, once
        // both numbers are known to be there; they refuse 24:00 and 12:60.
        Expect(std::sscanf(notifications.time.c_str(), "%2u:%2u%c", &hour, &minute, &extra) == 2 && hour < 24 &&
                   minute < 60,
               notifications.time, "a time of day reads 19:30");
        // One set serves both lists, so a custom notification cannot reuse the id of a default
        // one. The second use is the one reported.
        std::set<std::string> ids;
        for (const auto* list : {&notifications.defaultPerDay, &notifications.custom}) {
            for (const ConfNotification& notification : *list) {
                Expect(ids.insert(notification.id).second, notification.id, "another notification has this id");
                Term(notification.title);
                Term(notification.message);
            }
        }
    }

    ConfigSources& _sources;
    const Configs& _store;
    std::set<std::string> _terms;
};
}  // namespace

// The kinds are checked in the order listed, and problems are added in that order. A new Check
// overload has no effect until its record type is added here.
void CheckContentRules(ConfigSources& sources) {
    Rules(sources)
        .CheckAll<ConfInventoryItem, ConfLootItem, ConfGameLevels, ConfGameBuffs, ConfEnvironments, ConfMainFarmPoints,
                  ConfChallengeFarmPoints, ConfMainFarmLootProgression, ConfSkill, ConfSkillsData, ConfFarmsContainer,
                  ConfGameMarket, ConfBonus, ConfGameBonuses, ConfChallenge, ConfChallengeProgress, ConfCityBuilding,
                  ConfLab, ConfWheelOfFortune, ConfDailyOffer, ConfDailyReward, ConfGameNotifications, ConfBaseMarket,
                  ConfBaseShop>();
}
