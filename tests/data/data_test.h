#pragma once

#include "data/documents/shipped_documents.h"
#include "data/progress/core_data.h"
#include "data/progress/user_progress.h"
#include "data/service/local_service.h"
#include "data/tables/table_helper.h"
#include "support/engine_test.h"

namespace Testing {

/// The data steps of start-up at once: the shipped documents and the design tables, then the stored profile (or the
/// first one) and the progress made from it. For any fixture with a running engine.
inline void LoadShippedData() {
    Quarn::Data::ShippedDocuments::LoadAll();
    Corvane::Excel2Json::Export::TableHelper::Build();
    Quarn::Backend::LocalService::Load();
    Quarn::Data::CoreData::LoadUserProgress();
}

/// A running engine with the shipped data and a new player.
class DataTest : public EngineTest {
protected:
    DataTest() { LoadShippedData(); }

    static Quarn::Data::UserProgress& Progress() { return Quarn::Data::CoreData::BasicUserProgress(); }
    /// Quits, and loads everything again from the same saves.
    void Restart() {
        RestartEngine();
        LoadShippedData();
    }
};

}  // namespace Testing
