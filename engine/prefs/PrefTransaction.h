// Everything written to the preference store while one of these lives is saved
// as one: after a crash the store holds all of it or none of it.
#pragma once

#include "engine/prefs/PrefStore.h"

namespace engine {

class PrefTransaction {
public:
    PrefTransaction() : PrefTransaction(Prefs::Store()) {}
    explicit PrefTransaction(PrefStore& store) : store_(store) { store_.BeginTransaction(); }
    ~PrefTransaction() { store_.CommitTransaction(); }
    PrefTransaction(const PrefTransaction&) = delete;
    PrefTransaction& operator=(const PrefTransaction&) = delete;

private:
    PrefStore& store_;
};

}  // namespace engine
