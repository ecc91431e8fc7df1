#pragma once

namespace orvane {

class TDocFich;

// Options: the default folder of documents in the parameter dialog.
void ConfigurerAppli(TDocFich &DF);

} // namespace orvane
