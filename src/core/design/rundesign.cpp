// SPDX-License-Identifier: GPL-3.0-or-later
#include "design/rundesign.h"

#include "design/design.h"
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

RunOutcome inadequate(Adequacy adequacy) {
    switch (adequacy) {
    case Adequacy::Elastic:
        return RunOutcome::ElasticInadequate;
    case Adequacy::Ultimate:
        return RunOutcome::UltimateInadequate;
    case Adequacy::Section:
    case Adequacy::None:
        break;
    }
    return RunOutcome::SectionInadequate;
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

// Only the ultimate verdict differs between a run and a printout; None shares the section text,
// just as inadequate() maps it to SectionInadequate.
QString verdictText(Adequacy adequacy, bool printout) {
    switch (adequacy) {
    case Adequacy::Elastic:
        return elasticVerdictText();
    case Adequacy::Ultimate:
        return printout ? ultimatePrintVerdictText() : ultimateVerdictText();
    case Adequacy::Section:
    case Adequacy::None:
        break;
    }
    return sectionVerdictText();
}

QString notComputableMessage() {
    return u"با مقادير وارد شده محاسبه ممکن نيست (تقسيم بر صفر يا عددي بي نهايت). لطفا ورودي ها را اصلاح نماييد"_s;
}

// The flags outlive a run, so they are reset before anything else: a notComputable or outOfScope
// left from an earlier run would otherwise decide the outcome of this one.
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
    for (const DesignStep& step : designPipeline())
        if (!runDesignStep(d, step))
            return false;
    return true;
}

RunOutcome runDesign(Design& d, FormState& form, const QString& reportPath) {
    if (!prepareRun(d, form))
        return RunOutcome::InputInvalid;
    if (!openReportStream(d, reportPath)) {
        d.prompter.showMessage(filemessage::notWritten(reportPath, d.report.errorText()), kAppTitle);
        return RunOutcome::ReportNotWritten;
    }

    // The result is not needed here, because the flags tested below tell why the sequence stopped.
    runAllSteps(d);

    RunOutcome outcome = RunOutcome::Acceptable;
    // Tested before outOfScope, since this is the one ending after the steps that throws the
    // report away.
    if (d.state.notComputable) {
        // Nothing misleading reaches the disk: the previous report stays as it was.
        d.report.discard();
        d.prompter.showMessage(notComputableMessage(), kAppTitle);
        return RunOutcome::NotComputable;
    }
    // Out of scope takes precedence over the adequacy flags: a check that failed before the stop
    // gets no verdict line or message.
    if (d.state.outOfScope) {
        outcome = RunOutcome::OutOfScope;
    } else {
        // Only the first flag that a check cleared is reported; the others stay as they are.
        for (Adequacy adequacy : {Adequacy::Section, Adequacy::Elastic, Adequacy::Ultimate}) {
            // With section and ultimate both false, only the section verdict is shown and written,
            // its flag goes back to true through the reference, ultimate stays false and the
            // outcome is SectionInadequate.
            bool& flag = adequacyFlag(d.state, adequacy);
            if (flag)
                continue;
            const QString text = verdictText(adequacy, false);
            d.prompter.showMessage(text, kAppTitle);
            writeReportLine(d, text);
            flag = true;
            outcome = inadequate(adequacy);
            break;
        }
    }

    // A line that could not be encoded surfaces only here, and the failure replaces whatever
    // verdict was reached above.
    if (!d.report.close()) {
        d.prompter.showMessage(filemessage::notWritten(reportPath, d.report.errorText()), kAppTitle);
        return RunOutcome::ReportNotWritten;
    }
    return outcome;
}
