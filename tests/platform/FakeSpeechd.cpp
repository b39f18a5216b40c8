// A stand-in for speech-dispatcher's client library: the calls the trainer
// makes, each written as one line to the file named by FAKE_SPEECHD_LOG.
//   FAKE_SPEECHD_NO_SERVER=1   the open fails as with no server running
//   FAKE_SPEECHD_OPEN_MS=n     the open takes n milliseconds first
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

int connection_token;

void note(const char* what, const char* text)
{
    const char* path = getenv("FAKE_SPEECHD_LOG");
    if (!path)
        return;
    FILE* log = fopen(path, "a");
    if (!log)
        return;
    if (text)
        fprintf(log, "%s %s\n", what, text);
    else
        fprintf(log, "%s\n", what);
    fclose(log);
}

}  // namespace

extern "C" {

void* spd_open2(const char* client, const char* connection, const char* user, int mode, void* address,
                int autospawn, char** error)
{
    (void)connection; (void)user; (void)address;
    const char* wait = getenv("FAKE_SPEECHD_OPEN_MS");
    if (wait) {
        long ms = atol(wait);
        timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
        nanosleep(&pause, nullptr);
    }
    char line[128];
    snprintf(line, sizeof line, "%s mode=%d autospawn=%d", client, mode, autospawn);
    note("open", line);
    const char* refuse = getenv("FAKE_SPEECHD_NO_SERVER");
    if (refuse && strcmp(refuse, "1") == 0) {
        if (error)
            *error = strdup("cannot connect to the socket");
        return nullptr;
    }
    return &connection_token;
}

int spd_say(void* connection, int priority, const char* text)
{
    if (connection != &connection_token)
        return -1;
    char head[32];
    snprintf(head, sizeof head, "say %d", priority);
    note(head, text);
    return 1;
}

int spd_cancel(void* connection)
{
    if (connection != &connection_token)
        return -1;
    note("cancel", nullptr);
    return 0;
}

int spd_set_language(void* connection, const char* language)
{
    if (connection != &connection_token)
        return -1;
    note("language", language);
    return 0;
}

void spd_close(void* connection)
{
    if (connection == &connection_token)
        note("close", nullptr);
}

}  // extern "C"
