#pragma once
// What choosing a payment form from a bank's fixed list writes on the payment line, as data: by
// the form's position in its list, the defaults it writes and the columns it empties, then the
// bank's closing steps. The forms' texts and codes are the bank tab's (Abas()); the position, not
// the text, decides, so both lists keep the same order.
#include <vector>

namespace payables::modalidade {

// When a write applies.
enum class Quando {
    Sempre,
    NaInsercao,
    // On a new line whose "Pagamento de FGTS" is not ticked.
    NaInsercaoSemFgts,
    // Where the column is empty (blanks count as empty).
    SeVazio,
};

// One column written, or emptied when `valor` is null.
struct Escrita {
    const char* coluna;
    const char* valor = nullptr;
    Quando quando = Quando::Sempre;
};
using Escritas = std::vector<Escrita>;

enum class Pix {
    Nenhum,
    // The supplier's key where the line has none; no bank, account or QR code.
    Transferencia,
    // No bank, account, key or key kind.
    QrCode,
};

struct ItemForma {
    Escritas escritas;
    Pix pix = Pix::Nenhum;
    // The supplier must hold an account at Santander.
    bool contaSantander = false;
    // The title's electronic-payment observation can go with this form.
    bool permiteObservacao = true;
};

struct RegrasFormas {
    const char* seletor;  // the list, as the tab names it
    Escritas antes;
    // The supplier's bank looked up again (stored line, supplier, its entity's first active
    // account) for every form but the first, then `aposBanco`.
    bool recuperaBancoFornecedor = false;
    Escritas aposBanco;
    std::vector<ItemForma> itens;
    // No form chosen.
    Escritas semItem;
    // The INSS payment code stays only with DARF Normal ("16").
    bool inssSoEm16 = false;
    // A page hidden before the layout shows it again for the forms that use it.
    const char* paginaOculta = "";
    const char* paginaPix = "";
    // The PIX page's purpose group, put on "Fornecedores".
    const char* grupoPix = "";
};

// Real, Unibanco, Citibank, Itaú, Santander and Bradesco CNAB 240.
const std::vector<RegrasFormas>& RegrasFormasLancamento();
// Null for a list that has no rules here.
const RegrasFormas* RegrasDe(const char* seletor);

}  // namespace payables::modalidade
