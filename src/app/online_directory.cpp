#include "app/online_directory.h"

OnlineListView NoOnlineDirectory::view(OnlineList list) const {
    OnlineListView v;
    if (list == OnlineList::Rooms) v.status = "SERVIDOR INDISPONÍVEL";
    return v;
}

OnlineTarget NoOnlineDirectory::choose(const OnlineChoice&) {
    return {OnlineTarget::Failed, "", 0, "SEM SERVIDOR DE PARTIDAS"};
}
