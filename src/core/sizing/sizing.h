// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/formstate.h"
#include "sizing/sectionchoice.h"
#include "sizing/sizingcatalogue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

// One section that passes validation and every check of a full design run: its list positions,
// its steel weight in kg/m, and the check with the highest utilisation (its report label without
// the closing colon, and its demand over capacity).
struct SizedSection {
    SectionChoice choice;
    double weight = 0;
    QString governing;
    double governingRatio = 0;
};

// How a search is run. `progress` is called on the thread that runs the search, never from two
// threads at once, with the number of sections settled so far (passing or not) and the number in
// the catalogue; the counts never decrease and the last call reports all of them. When `cancel`
// becomes true the search stops soon after and returns Cancelled with no sections.
struct SizingOptions {
    int count = 10;  // the N lightest passing sections; 0 or less for every passing section
    int threads = 0; // threads the search is spread over; 0 or 1: the calling thread alone
    SizingCatalogue catalogue = SizingCatalogue::full();
    std::function<void(qint64 settled, qint64 total)> progress;
    const std::atomic<bool>* cancel = nullptr;
    // When set, each section found is handed here, lightest first, instead of being kept in the
    // result, so that a long list is written out as it is described rather than held whole.
    std::function<void(const SizedSection&)> sectionFound;
};

enum class SizingStatus {
    Completed,    // `sections` holds the lightest passing sections (possibly none)
    Cancelled,    // stopped on request; no sections
    InputInvalid, // a typed field was refused: no section can pass
};

// What a search found, lightest first (equal weights by list positions, lowest first, in the
// order plate width, plate thickness, angle, top bar, web bar, bottom bar).
struct SizingResult {
    SizingStatus status = SizingStatus::Completed;
    QList<SizedSection> sections;
    qsizetype sectionsFound = 0; // also those handed to `sectionFound`
    // The messages a design run would show for refused inputs (InputInvalid only).
    QStringList messages;
    qint64 sectionCount = 0;    // sections in the catalogue searched
    qint64 chordsEvaluated = 0; // chord combinations that went through the whole design
};

// Finds the lightest sections for the typed fields and the two steel grades of `form`; its six
// member selections are not used. Safe to call from any thread; it starts threads of its own only
// when the options ask for more than one.
SizingResult sizeJoist(const FormState& form, const SizingOptions& options = {});
