#include "platform/services/LocalRealtimeDatabase.h"

#include <cstdint>

namespace qm {

namespace {

bool isEmptyNode(const nlohmann::json& value) {
    return value.is_null() || (value.is_object() && value.empty());
}

// The database keeps no nulls and no empty objects inside a value either.
void prune(nlohmann::json& value) {
    if (!value.is_object()) return;
    for (auto it = value.begin(); it != value.end();) {
        prune(*it);
        if (isEmptyNode(*it)) {
            it = value.erase(it);
        } else {
            ++it;
        }
    }
}

bool removeAt(nlohmann::json& node, const std::vector<std::string>& segments, std::size_t depth) {
    // Returns whether node became empty and should go too.
    if (!node.is_object()) return false;
    auto it = node.find(segments[depth]);
    if (it == node.end()) return false;
    if (depth + 1 == segments.size() || removeAt(*it, segments, depth + 1)) node.erase(it);
    return node.empty();
}

}  // namespace

bool isStorableDatabaseValue(const nlohmann::json& value) {
    if (value.is_object()) {
        for (const auto& [key, child] : value.items()) {
            if (!isValidDatabaseKey(key) || !isStorableDatabaseValue(child)) return false;
        }
        return true;
    }
    if (value.is_array()) {
        for (const auto& child : value) {
            if (!isStorableDatabaseValue(child)) return false;
        }
        return true;
    }
    if (value.is_string()) {
        try {
            (void)value.dump();
        } catch (const nlohmann::json::type_error&) {
            return false;
        }
    }
    return !value.is_binary() && !value.is_discarded();
}

void setDatabaseNode(nlohmann::json& tree, const DatabasePath& path, std::optional<nlohmann::json> value) {
    if (!tree.is_object()) tree = nlohmann::json::object();
    if (value) prune(*value);
    const auto& segments = path.segments();
    if (!value || isEmptyNode(*value)) {
        removeAt(tree, segments, 0);
        return;
    }
    nlohmann::json* node = &tree;
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        nlohmann::json& next = (*node)[segments[i]];
        if (!next.is_object()) next = nlohmann::json::object();  // a value in the way is replaced
        node = &next;
    }
    (*node)[segments.back()] = std::move(*value);
}

std::optional<nlohmann::json> readDatabaseNode(const nlohmann::json& tree, const DatabasePath& path) {
    const nlohmann::json* node = &tree;
    for (const auto& segment : path.segments()) {
        if (!node->is_object()) return std::nullopt;
        auto it = node->find(segment);
        if (it == node->end()) return std::nullopt;
        node = &*it;
    }
    return *node;
}

LocalRealtimeDatabase::LocalRealtimeDatabase(EventLoop& loop, const std::filesystem::path& folder)
    : RealtimeDatabase(loop), folder_(folder) {
    // An unreadable file starts an empty database rather than failing every call; it is
    // replaced only by the next successful write.
    const auto file = folder_.readJson(kFile);
    if (!file || !file->is_object()) return;
    if (auto data = file->find("data"); data != file->end() && data->is_object() && isStorableDatabaseValue(*data)) {
        tree_ = *data;
    }
    if (auto pending = file->find("onDisconnect"); pending != file->end() && pending->is_object()) {
        for (const auto& [path, value] : pending->items()) {
            if (DatabasePath::parse(path) && isStorableDatabaseValue(value)) onDisconnect_[path] = value;
        }
    }
    // The run that registered these ended without disconnecting; they are due now.
    applyPendingDisconnect();
}

LocalRealtimeDatabase::~LocalRealtimeDatabase() {
    disconnect();
}

bool LocalRealtimeDatabase::writeFile() {
    nlohmann::json pending = nlohmann::json::object();
    for (const auto& [path, value] : onDisconnect_) pending[path] = value;
    return folder_.writeJson(kFile, {{"data", tree_}, {"onDisconnect", pending}});
}

bool LocalRealtimeDatabase::connect(const std::string&) {
    connected_ = true;
    return true;
}

void LocalRealtimeDatabase::scriptNext(DatabaseRequest request, DatabaseOutcome outcome, std::string message) {
    script_.push(request, outcome, std::move(message));
}

bool LocalRealtimeDatabase::writeRefused() {
    auto scripted = script_.take(DatabaseRequest::Write);
    return scripted && scripted->outcome != DatabaseOutcome::Success;
}

void LocalRealtimeDatabase::readOnce(const DatabasePath& path, ReadCallback done) {
    if (!done) return;
    DatabaseRead read;
    if (!connected_) {
        read.error = "not connected";
    } else if (auto scripted = script_.take(DatabaseRequest::Read);
               scripted && scripted->outcome != DatabaseOutcome::Success) {
        if (scripted->outcome == DatabaseOutcome::NoAnswer) return;
        read.error = scripted->message;
    } else {
        read.ok = true;
        read.value = readDatabaseNode(tree_, path);
    }
    post([done = std::move(done), read = std::move(read)]() { done(read); });
}

bool LocalRealtimeDatabase::applyAndWrite(const DatabasePath& path, std::optional<nlohmann::json> value) {
    const nlohmann::json before = tree_;
    setDatabaseNode(tree_, path, std::move(value));
    if (writeFile()) return true;
    tree_ = before;  // memory never runs ahead of the file
    return false;
}

bool LocalRealtimeDatabase::set(const DatabasePath& path, std::optional<nlohmann::json> value) {
    if (!connected_) return false;
    if (value && !isStorableDatabaseValue(*value)) return false;
    if (writeRefused()) return true;
    return applyAndWrite(path, std::move(value));
}

bool LocalRealtimeDatabase::increment(const DatabasePath& path, std::int64_t delta, WriteCallback done) {
    if (!connected_) return false;
    const auto answer = [this, &done](bool applied) {
        if (done) post([done = std::move(done), applied] { done(applied); });
    };
    // A scripted refusal is handed over and then refused; one that never answers says nothing.
    if (auto scripted = script_.take(DatabaseRequest::Write);
        scripted && scripted->outcome != DatabaseOutcome::Success) {
        if (scripted->outcome == DatabaseOutcome::Fail) answer(false);
        return true;
    }
    const auto current = readDatabaseNode(tree_, path);
    nlohmann::json sum;
    if (current && current->is_number_unsigned() && current->get<std::uint64_t>() > INT64_MAX) {
        return false;
    } else if (current && current->is_number_integer()) {
        std::int64_t total = 0;
        if (__builtin_add_overflow(current->get<std::int64_t>(), delta, &total)) return false;
        sum = total;
    } else if (current && current->is_number()) {
        sum = current->get<double>() + static_cast<double>(delta);
    } else {
        sum = delta;
    }
    if (!applyAndWrite(path, std::move(sum))) return false;
    answer(true);
    return true;
}

bool LocalRealtimeDatabase::setOnDisconnect(const DatabasePath& path, nlohmann::json value) {
    if (!connected_ || !isStorableDatabaseValue(value)) return false;
    if (writeRefused()) return true;
    const auto before = onDisconnect_;
    onDisconnect_[path.toString()] = std::move(value);
    if (writeFile()) return true;
    onDisconnect_ = before;
    return false;
}

bool LocalRealtimeDatabase::applyPendingDisconnect() {
    if (onDisconnect_.empty()) return true;
    for (auto& [text, value] : onDisconnect_) {
        if (auto path = DatabasePath::parse(text)) setDatabaseNode(tree_, *path, value);
    }
    onDisconnect_.clear();
    return writeFile();
}

void LocalRealtimeDatabase::disconnect() {
    applyPendingDisconnect();
    connected_ = false;
}

}  // namespace qm
