// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/rundesign.h"

#include "design/barejoist.h"
#include "design/compositesection.h"
#include "design/deflection.h"
#include "design/design.h"
#include "design/shear.h"
#include "design/slabties.h"
#include "design/slenderness.h"
#include "design/stresscontrols.h"
#include "design/ultimate.h"
#include "design/validateall.h"
#include "files/filemessage.h"
#include "model/application.h"

using namespace Qt::StringLiterals;

bool hasReport(RunOutcome outcome) {
    switch (outcome) {
    case RunOutcome::Acceptable:
    case RunOutcome::SectionInadequate:
    case RunOutcome::ElasticInadequate:
    case RunOutcome::UltimateInadequate:
    case RunOutcome::OutOfScope:
        return true;
    case RunOutcome::InputInvalid:
    case RunOutcome::NotComputable:
    case RunOutcome::ReportNotWritten:
        return false;
    }
    return false;
}

QString sectionVerdictText() { return u"مقطع با مشخصات وارد شده جوابگو نميباشد"_s; }
QString elasticVerdictText() {
    return u"مقطع با مشخصات وارد شده جوابگوي بارهاي وارده براي روش طراحي الاستيک  نميباشد"_s;
}
QString ultimateVerdictText() {
    return u"مقطع با مشخصات وارد شده جوابگوي بارهاي وارده براي روش طراحي حد نهايي  نميباشد"_s;
}
QString ultimatePrintVerdictText() {
    return u"مقطع با مشخصات وارد شده جوابگوي بارهاي وارده براي روش طراحي نهايي  نميباشد"_s;
}

QString notComputableMessage() {
    return u"با مقادير وارد شده محاسبه ممکن نيست (تقسيم بر صفر يا عددي بي نهايت). لطفا ورودي ها را اصلاح نماييد"_s;
}

bool runSteps(Design& design, std::initializer_list<DesignStep> steps) {
    for (DesignStep step : steps) {
        step(design);
        if (design.state.outOfScope || design.state.notComputable)
            return false;
    }
    return true;
}

bool prepareRun(Design& d, FormState& form) {
    d.state.elasticAdequate = true;
    d.state.ultimateAdequate = true;
    d.state.sectionAdequate = true;
    d.state.inputInvalid = false;
    d.state.outOfScope = false;
    d.state.notComputable = false;
    return validateInputs(d, form);
}

bool runAllSteps(Design& d) {
    return runSteps(d, {designBareJoist, checkCompositeSection, checkSlenderness, checkShear, checkDeflection,
                        designUltimate, checkSlabAndTies});
}

RunOutcome runDesign(Design& d, FormState& form, const QString& reportPath) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    if (!openReportStream(d, reportPath)) {
        d.prompter.showMessage(filemessage::notWritten(reportPath, d.report.errorText()), kAppTitle);
        return RunOutcome::ReportNotWritten;
    }

    runAllSteps(d);

    RunOutcome outcome = RunOutcome::Acceptable;
    if (d.state.notComputable) {
        // Nothing misleading reaches the disk: the previous report stays as it was.
        d.report.discard();
        d.prompter.showMessage(notComputableMessage(), kAppTitle);
        return RunOutcome::NotComputable;
    }
    if (d.state.outOfScope) {
        outcome = RunOutcome::OutOfScope;
    } else {
        auto report = [&](bool& flag, const QString& text, RunOutcome failed) {
            d.prompter.showMessage(text, kAppTitle);
            writeReportLine(d, text);
            flag = true;
            outcome = failed;
        };
        if (!d.state.sectionAdequate)
            report(d.state.sectionAdequate, sectionVerdictText(), RunOutcome::SectionInadequate);
        else if (!d.state.elasticAdequate)
            report(d.state.elasticAdequate, elasticVerdictText(), RunOutcome::ElasticInadequate);
        else if (!d.state.ultimateAdequate)
            report(d.state.ultimateAdequate, ultimateVerdictText(), RunOutcome::UltimateInadequate);
    }

    if (!d.report.close()) {
        d.prompter.showMessage(filemessage::notWritten(reportPath, d.report.errorText()), kAppTitle);
        return RunOutcome::ReportNotWritten;
    }
    return outcome;
}

DesignState computeDesign(const JoistInput& in) {
    DesignState state;
    state.bare = computeBareJoist(in);
    state.composite = computeCompositeSection(in, state.bare);
    state.stresses = computeStressControls(in, state.bare, state.composite);
    state.slenderness = computeSlenderness(in, state.bare);
    state.shear = computeShear(in, state.bare);
    state.deflection = computeDeflection(in, state.bare, state.composite);
    state.ultimate = computeUltimate(in, state.bare, state.composite);
    state.slabAndTies = computeSlabAndTies(in, state.bare);
    return state;
}
