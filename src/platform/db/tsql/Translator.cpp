/*
 * Turns T-SQL text into a backend translation by parsing and then emitting it, and keeps the
 * results in a least recently used cache. The list holds the entries in order of use, and the map
 * finds them by text. One mutex guards both and stays locked while translating, so concurrent
 * callers wait for each other.
 */
#include "platform/db/tsql/Translator.h"

#include <stdexcept>

#include "platform/db/Error.h"
#include "platform/db/tsql/Emitter.h"
#include "platform/db/tsql/Parser.h"

namespace db::tsql {

// At least one entry is kept: with a limit of 0, Translate would call back() on an empty list.
Translator::Translator(const Catalogue& catalogue, const Dialect& dialect, std::string defaultDatabase,
                       std::size_t cacheSize)
    : catalogue_(catalogue), dialect_(dialect), defaultDatabase_(std::move(defaultDatabase)),
      cacheSize_(cacheSize == 0 ? 1 : cacheSize) {}

std::shared_ptr<const Translation> Translator::Translate(std::string_view tsql) {
    std::lock_guard lock(mutex_);
    if (auto it = cache_.find(tsql); it != cache_.end()) {
        // Splicing relinks the node without copying it, so the map's iterator and its key, a view
        // of the node's string, stay valid.
        recent_.splice(recent_.begin(), recent_, it->second);
        return it->second->second;
    }
    auto t = translateUncached(tsql);
    if (t->temporary) return t;
    if (recent_.size() >= cacheSize_) {
        // The map entry goes first, since its key views the string that pop_back destroys.
        cache_.erase(recent_.back().first);
        recent_.pop_back();
    }
    recent_.emplace_front(std::string(tsql), t);
    cache_.emplace(recent_.front().first, recent_.begin());
    return t;
}

void Translator::ClearCache() {
    std::lock_guard lock(mutex_);
    cache_.clear();
    recent_.clear();
}

std::size_t Translator::CachedCount() {
    std::lock_guard lock(mutex_);
    return recent_.size();
}

std::shared_ptr<const Translation> Translator::translateUncached(std::string_view tsql) {
    std::string text(tsql);
    auto statements = Parse(text);
    try {
        return Emit(statements, catalogue_, dialect_, defaultDatabase_, text);
    } catch (const db::Error&) {
        throw;
    } catch (const std::out_of_range&) {
        // Must precede the std::exception handler, which would also catch this derived type.
        throw db::Error("Arithmetic overflow error converting expression to data type int.", text);
    } catch (const std::exception& e) {
        throw db::Error(e.what(), text);
    }
}

} // namespace db::tsql
