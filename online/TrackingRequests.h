#pragma once
// The reports to the maker's own web server (install, login, level action, level progress),
// each a URL-encoded form posted to its script, and the country lookup they carry. All of it is
// fire-and-forget: the reply is not read, a failure is dropped, nothing is queued or retried,
// and play never waits. Every report is a fresh form and its own request, so two made at one
// moment (a level's progress and its action) go out side by side and carry only their own
// fields. Each carries the device id as its user; without one nothing is sent.
#include <string>

namespace qm {

class RootHost;

class TrackingRequests {
public:
    explicit TrackingRequests(RootHost& host) : host_(host) {}
    ~TrackingRequests();
    TrackingRequests(const TrackingRequests&) = delete;
    TrackingRequests& operator=(const TrackingRequests&) = delete;

    // progress: player_id, level, progress, game_name, country.
    void DatabaseRequest(int level, int progress);
    // level action ("started", "completed"): username, game, level, action, country.
    void DatabaseRequest1(int level, const std::string& action);
    // login, every run: username, game, country.
    void uniqplayerDatabaseRequest1();
    // install, once per installation: username, game, country.
    void uniqplayerDatabaseRequest();

    // The country lookup; its answer sets country_Name once per run.
    void findCountry();
    // country_Name after a lookup reply: the text form of its field "country" ("undefined"
    // when the reply has none), or the name held before when the reply is not JSON.
    static std::string countryFromReply(const std::string& reply, const std::string& before);

private:
    bool post(const std::string& url, std::initializer_list<std::pair<const char*, std::string>> fields);

    RootHost& host_;
    bool listening_ = false;
};

}  // namespace qm
