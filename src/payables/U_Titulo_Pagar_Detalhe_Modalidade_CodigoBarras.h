#pragma once
// The slip and bill pages of the payment-modality screen, as data: per slip page the code edit,
// its layout group, the modality codes whose code is checked on leaving the edit, the slip-field
// grid with its value edit, the bar-code type controls and the clear button; per bill page its
// layout group, bar-code, block, due-date and value edits. The screen builds these controls and
// its handlers find them by these names.
#include <QDateTime>
#include <QString>

#include <initializer_list>

class QWidget;

#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_Paginas.h"
#include "platform/rtl/Decimal.h"

namespace platform::db {
class DataSet;
}

namespace payables::modalidade {

// How F3 in a bar-code type edit reaches its lookup button.
enum class F3Tipo { EditHabilitado, BotaoHabilitado, BotaoVisivel, Nenhum };

struct PaginaBoleto {
    int banco;
    Leiaute leiaute;
    const char* edit;       // the code edit
    const char* grupo;      // its layout group: 0 bar code, 1 typed line
    const char* codigos;    // the modality codes checked on leaving the edit
    bool contido;           // the codes are a text the modality code is looked for in
    const char* bancoObrigatorio;  // the supplier's-bank edit that must be filled first ("" none)
    const char* limpa;      // the clear button
    const char* grade;      // the slip-field grid
    const char* valor;      // the grid's value edit
    const char* tipo;       // the bar-code type edit, its description label and lookup button
    const char* rotuloTipo;
    const char* pesquisaTipo;
    const char* bancoFornecedor;  // the supplier's-bank edit the type's warning sends the focus to
    F3Tipo f3;
    bool trimEnter;  // Enter reads the trimmed text
};

const std::vector<PaginaBoleto>& PaginasBoleto();
// The slip page of a code edit, a type edit or a lookup button; null for none.
const PaginaBoleto* BoletoDoEdit(const QString& edit);
const PaginaBoleto* BoletoDoTipo(const QString& nome);
// The slip page of a paying bank (237: by its PAGFOR layout); null for a bank without one.
const PaginaBoleto* BoletoDoBanco(long long banco, const QString& leiautePagfor);

// Where the focus goes after a refused block.
enum class FocoBloco { Bloco, EditBarra, PrimeiroBloco };

struct PaginaContas {
    int banco;
    const char* pagina;
    const char* grupo;
    const char* editBarra;
    const char* blocos[4];
    const char* vencimento;
    const char* valor;
    FocoBloco semPrimeiro;  // the first block missing
    FocoBloco digito;       // a wrong check digit
    bool valorDocumento;    // the amount goes to VALOR_DOCUMENTO too
};

const std::vector<PaginaContas>& PaginasContas();
const PaginaContas* ContasDoBanco(long long banco);
const PaginaContas* ContasDoEdit(const QString& nome);

// The INSS payment-code edits of the tax pages with their lookup buttons.
struct CodigoInss {
    const char* pagina;
    const char* edit;
    const char* pesquisa;
};
const std::vector<CodigoInss>& CodigosInss();

// A bill or tax bar code read: the code, its four typed-line blocks (11 digits and the block's
// check digit), the due date (null when the code gives none) and the amount.
struct TCodBarFEBRABAN {
    QString codigoBarra;
    QString linhaDigitavelBloco1, linhaDigitavelBloco2, linhaDigitavelBloco3, linhaDigitavelBloco4;
    QDateTime DataVencimento;
    rtl::Decimal Valor;
};

// Widgets placed after a control on its line of its panel's grid, after what the line holds there.
void AoLadoDe(QWidget* controle, std::initializer_list<QWidget*> widgets);

// Why a payee's code or key would be refused, as the clerk reads it; empty when it is sound.
// A bank slip's bar code: exactly 44 digits whose general check digit (position 5, modulus 11)
// matches. Its typed line: 47 digits, the three field digits and the general digit of the bar
// code it stands for. A bill or tax code (first digit "8"): 44 digits whose check digit
// (position 4) matches by the modulus its third digit selects; its typed line: 48 digits, four
// blocks of 11 with their check digits.
QString RecusaCodigoBarras(const QString& codigo);
QString RecusaLinhaDigitavel(const QString& linha);
QString RecusaCodigoContas(const QString& codigo);
QString RecusaLinhaContas(const QString& linha);
// A PIX key of kind "01" telephone ("+55", area code and number), "02" e-mail, "03" CPF/CNPJ
// (bare, with its check digits; a CNPJ may be alphanumeric) or "04" random key (EVP, 36
// characters, 8-4-4-4-12 hexadecimal), in the forms the central bank's directory publishes;
// letters in either case. Other kinds, and an empty key, are not checked. The message already
// carries its second line "Favor verificar.".
QString RecusaChavePix(const QString& tipoChave, const QString& chave);

// The first refusal of a payment line's amount, stored slip codes and PIX key, with the column
// it names; an empty message when all is sound. A warning where the rule says so, else an error.
struct RecusaPagamento {
    QString mensagem;
    QString coluna;
    bool aviso = false;
};
RecusaPagamento ConfereDadosPagamento(platform::db::DataSet& linha);

// The bank slip's bar code rebuilt from its 47-digit typed line; no checks.
QString LinhaDigitavelParaCodBarra(const QString& linha);
// The check-digit modulus a bill code's value identifier (third character) selects.
int ModuloFEBRABAN(const QString& codigo);
// The due date a bill code carries (segment "6": positions 24-31, else 20-27, as YYYYMMDD),
// when it is a real date not before `emissao` (a null `emissao`: no date at all); else null.
QDateTime VencimentoFEBRABAN(const QString& codigo, const QDateTime& emissao);

}  // namespace payables::modalidade
