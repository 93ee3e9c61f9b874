/*
 * A directory with nothing behind it: the rooms list only reports the server as unavailable, and
 * every choice fails.
 */
#include "app/online_directory.h"

OnlineListView NoOnlineDirectory::view(OnlineList list) const {
    OnlineListView v;
    if (list == OnlineList::Rooms) v.status = "SERVIDOR INDISPONÍVEL";
    return v;
}

OnlineTarget NoOnlineDirectory::choose(OnlineList, std::size_t) {
    return {OnlineTarget::Failed, {}, 0, "PARTIDA NÃO ENCONTRADA"};
}
