#include "design/summary.h"

#include <cmath>

namespace {

UtilisationItem item(UtilisationCheck check, const QString& label, double demand, double capacity, bool passes) {
    return {check, label, demand, capacity, demand / capacity, passes};
}

} // namespace

QList<UtilisationItem> utilisationSummary(const JoistInput& in, const DesignState& state) {
    QList<UtilisationItem> items;
    const BareJoist& bare = state.bare;
    // The tension line comes before the node-spacing limit, so even a run stopped there shows it.
    items << item(UtilisationCheck::BottomChordTension, u"تنش کششي در عناصر کششي پايين تيرچه"_qs,
                  bare.bottomChordStress, 0.6 * in.plateYield, bare.bottomChordPasses);
    if (state.outOfScope)
        return items;

    items << item(UtilisationCheck::TopChordCompression, u"تنش مجاز فشاري در نبشي و ميلگرد بالا"_qs,
                  bare.topChordStress, bare.allowableTopStress, bare.topChordPasses);
    items << item(UtilisationCheck::DiagonalCompression, u"تنش فشاري مجاز در ميلگرد قطري"_qs, bare.diagonalStress,
                  bare.allowableDiagonalStress, bare.diagonalPasses);

    const StressControls& s = state.stresses;
    items << item(UtilisationCheck::BottomStressBefore, u"تنش خمشي در پايين مقطع تحت بارهاي اوليه قبل از گرفتن بتن"_qs,
                  s.bottomStressBefore, s.allowableBefore, s.bottomBeforePasses);
    items << item(UtilisationCheck::TopStressBefore, u"تنش خمشي در بالاي مقطع تحت بارهاي اوليه قبل از گرفتن بتن"_qs,
                  s.topStressBefore, s.allowableBefore, s.topBeforePasses);
    items << item(UtilisationCheck::BottomStressTotal, u"تنش خمشي در پايين مقطع تحت کل بار"_qs, s.bottomStressTotal,
                  s.allowableAfter, s.bottomTotalPasses);
    // The report spells this label with two spaces before تحت when the check passes, one when it fails.
    items << item(UtilisationCheck::ConcreteStress,
                  s.concretePasses ? u"تنش خمشي در بتن دال  تحت کل بار"_qs : u"تنش خمشي در بتن دال تحت کل بار"_qs,
                  s.concreteStress, s.allowableConcrete, s.concretePasses);

    const Slenderness& l = state.slenderness;
    items << item(UtilisationCheck::TopChordSlenderness, u"لاغري در عضو بالايي تيرچه"_qs, l.topChord,
                  kTopChordSlendernessLimit, l.topChordPasses);
    items << item(UtilisationCheck::WebBarSlenderness, u"لاغري در عضو قطري تيرچه"_qs, l.webBar,
                  kWebBarSlendernessLimit, l.webBarPasses);
    items << item(UtilisationCheck::BottomChordSlenderness, u"لاغري در عضو پاييني تيرچه"_qs, l.bottomChord,
                  kBottomChordSlendernessLimit, l.bottomChordPasses);

    items << item(UtilisationCheck::Shear, u"مجموع برش قابل تحمل توسط تيرچه"_qs, state.shear.supportShear,
                  state.shear.capacity(), state.shear.passes);

    const Deflection& f = state.deflection;
    items << item(UtilisationCheck::LiveDeflection, u"مقدار تغيير مکان مجاز حاصل از بار زنده"_qs, f.deflectionLive,
                  f.liveLimit, f.livePasses);
    items << item(UtilisationCheck::TotalDeflection, u"مقدار تغيير مکان مجاز حاصل از کل بار"_qs, f.deflectionTotal,
                  f.totalLimit, f.totalPasses);

    items << item(UtilisationCheck::UltimateMoment, u"مقدار لنگر ماکسيمم قابل تحمل توسط مقطع"_qs,
                  state.ultimate.maxMoment, state.ultimate.ultimateMoment, state.ultimate.passes);
    return items;
}

bool ranksAbove(const UtilisationItem& a, const UtilisationItem& b) {
    if (a.passes != b.passes)
        return !a.passes;
    return severity(a) > severity(b);
}

qsizetype governingItem(const QList<UtilisationItem>& items) {
    qsizetype governing = -1;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A passing ratio that is not a number never governs; only a strictly higher rank
        // replaces an earlier item.
        if (items[i].passes && std::isnan(items[i].ratio))
            continue;
        if (governing < 0 || ranksAbove(items[i], items[governing]))
            governing = i;
    }
    return governing;
}
