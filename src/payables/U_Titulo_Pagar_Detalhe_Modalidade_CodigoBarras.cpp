// Slip codes and typed lines cut into the payment line's columns by the bar-code type's
// configuration, the slip-field grid that shows and edits those columns, the bar-code types and
// INSS payment codes of the pages, and the bill and tax codes of the "Contas e Tributos" pages.
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade_CodigoBarras.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QRegularExpression>

#include "frame/Rotinas.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/ui/CtrlGrid.h"
#include "platform/ui/Dialogs.h"

namespace payables {

namespace modalidade {

namespace {
QString cb(const char* t) { return QString::fromUtf8(t); }
}  // namespace

// One row per slip page, naming its controls and rules. The lookups below return the first row
// that fits, so a bank may appear twice only when the layout separates its rows, as 237 does with
// OutroQueCnab240 and Cnab240.
const std::vector<PaginaBoleto>& PaginasBoleto() {
    using L = Leiaute;
    // Built on the first call and constant from then on, so the row pointers handed out by the
    // lookups stay valid until the program ends.
    static const std::vector<PaginaBoleto> p{
        {1, L::Qualquer, "edtCodBarBB", "rgTipoLayoutBB", "30 31", false, "", "btnApagaCodBarBB", "DBCtrlGrid3", "dbeCampoBoletoBB",
         "dbtTipoCodBarBB", "lblTipoCodBarBB", "psqTipoCodBarBB", "dbtCodBancoFornBB", F3Tipo::EditHabilitado, false},
        {33, L::Qualquer, "edtCodBarSantander", "rgTipoLayoutSantander", "11 30 31", false, "", "btnApagaCodBarSantander", "DBCtrlGrid6",
         "dbeCampoBoletoSantander", "dbtTipoCodBarSantander", "lblTipoCodBarSantander", "psqTipoCodBarSantander",
         "dbtCodBancoFornSantander", F3Tipo::BotaoHabilitado, false},
        {41, L::Qualquer, "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "30, 31", true, "edtBanrisulBancoFornecedorTT",
         "btnBanrisulCodBarraLimpa", "DBCtrlGrid10", "dbeCampoBoletoBanrisul", "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul",
         "btnBanrisulTipoCodigoBarra", "edtBanrisulBancoFornecedorTT", F3Tipo::BotaoVisivel, false},
        {237, L::OutroQueCnab240, "ed_Codigo_Barra", "rg_Linha_Barra", "31", false, "", "btnApagaCodBar", "DBCtrlGrid1", "dbeCampoBoletoBrd",
         "dbtTipoCodBar", "lblTipoCodBar", "psqTipoCodBar", "edBanco", F3Tipo::BotaoHabilitado, false},
        {237, L::Cnab240, "edtCodBarBradesco", "rgTipoLayoutBradesco", "19 30 31", false, "", "btnApagaCodBarBradesco", "DBCtrlGrid7",
         "dbeCampoBoletoBradesco", "dbtTipoCodBarBradesco", "lblTipoCodBarBradesco", "psqTipoCodBarbradesco", "dbtCodBancoFornBradesco",
         F3Tipo::BotaoHabilitado, false},
        {341, L::Qualquer, "edtCodBarItau", "rgTipoLayoutItau", "13 19 28 30 31", false, "", "btnApagaCodBarItau", "DBCtrlGrid5",
         "dbeCampoBoletoItau", "dbtTipoCodBarItau", "lblTipoCodBarItau", "psqTipoCodBarItau", "dbtCodBancoFornItau", F3Tipo::BotaoHabilitado,
         false},
        {356, L::Qualquer, "edtCodBarReal", "rgTipoLayoutReal", "30 31", false, "", "btnApagaCodBarReal", "DBCtrlGrid4", "dbeCampoBoletoReal",
         "dbtTipoCodBarReal", "lblTipoCodBarReal", "psqTipoCodBarReal", "dbtCodBancoFornReal", F3Tipo::BotaoHabilitado, false},
        {399, L::Qualquer, "edtCodBarHSBC", "rgTipoLayoutHSBC", "31", false, "", "btnApagaCodBarHSBC", "DBCtrlGrid2", "dbeCampoBoletoHSBC",
         "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", "psqTipoCodBarHSBC", "DBEdit13", F3Tipo::BotaoHabilitado, false},
        {409, L::Qualquer, "edtCodBarUnb", "rgTipoLayoutUnb", "30 31", false, "", "btnApagaCodBarUnb", "dbCtrlGrdUnb", "dbeCampoBoletoUnb",
         "dbtTipoCodBarUnb", "lblTipoCodBarUnb", "psqTipoCodBarUnb", "dbtCodBancoFornUnb", F3Tipo::BotaoHabilitado, false},
        {422, L::Qualquer, "edtSafraCodBarraTT", "rgpSafraTipoLayout", "CAB, COB", true, "edtSafraBancoFornecedorTT", "btnSafraCodBarraLimpa",
         "grdSafraCodigoBarras", "dbeCampoBoletoSafra", "edtSafraTipoCodBarraTT", "LblTipoCodigoBarraSafra", "btnSafraTipoCodigoBarra",
         "edtSafraBancoFornecedorTT", F3Tipo::BotaoVisivel, false},
        {637, L::Qualquer, "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "30, 31", true, "edtSofisaBancoFornecedorTT",
         "btnSofisaCodBarraLimpa", "DBCtrlGrid9", "dbeCampoBoletoSofisa", "edtSofisaTipoCodBarraTT", "LblTipoCodigoBarraSofisa",
         "btnSofisaTipoCodigoBarra", "edtSofisaBancoFornecedorTT", F3Tipo::BotaoVisivel, false},
        {745, L::Qualquer, "edtCodBarCtb", "rgTipoLayoutCtb", "081", false, "", "btnApagaCodBarCtb", "dbCtrlGrdCtb", "dbeCampoBoletouCtb",
         "dbtTipoCodBarCtb", "lblTipoCodBarCtb", "psqTipoCodBarCtb", "dbtCodBancoFornCtb", F3Tipo::BotaoHabilitado, true},
        {756, L::Qualquer, "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", "30, 31", true, "DBEdtCodBancoFornSicoob", "SpBCodigoBarraSicoob",
         "DBCtrlGrid8", "DBEdit184", "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob", "SpBTipoCodigoBarraSicoob",
         "DBEdtCodBancoFornSicoob", F3Tipo::Nenhum, false},
    };
    return p;
}

// Leads from the edit that raised an event to its page's row. Null for an unlisted name, which
// callers take as nothing to do.
const PaginaBoleto* BoletoDoEdit(const QString& edit) {
    for (const PaginaBoleto& b : PaginasBoleto())
        if (edit == QLatin1String(b.edit)) return &b;
    return nullptr;
}

// The type field and its search button lead to the same row, so the exit of one and the click of
// the other can share this lookup.
const PaginaBoleto* BoletoDoTipo(const QString& nome) {
    for (const PaginaBoleto& b : PaginasBoleto())
        if (nome == QLatin1String(b.tipo) || nome == QLatin1String(b.pesquisaTipo)) return &b;
    return nullptr;
}

// The layout decides only where a row asks for one. For bank 237, "CNAB 240" skips the first row
// and returns the one with edtCodBarBradesco; any other text returns the one with ed_Codigo_Barra.
// An unlisted bank gives null.
const PaginaBoleto* BoletoDoBanco(long long banco, const QString& leiautePagfor) {
    const bool cnab240 = leiautePagfor == QLatin1String("CNAB 240");
    for (const PaginaBoleto& b : PaginasBoleto()) {
        if (b.banco != banco) continue;
        if ((b.leiaute == Leiaute::Cnab240 && !cnab240) || (b.leiaute == Leiaute::OutroQueCnab240 && cnab240)) continue;
        return &b;
    }
    return nullptr;
}

// One row per page that pays by 48-digit line or 44-digit code. The four block names stand in
// reading order, because the exit of a block joins them in that order to rebuild the code. The
// last flag is set for bank 33 alone and makes the amount go to VALOR_DOCUMENTO as well.
const std::vector<PaginaContas>& PaginasContas() {
    using F = FocoBloco;
    static const std::vector<PaginaContas> p{
        {237, "TabContasTributosComCodigoBarras", "rgTipoLayoutBradescoCtaTriComCodigoBarra", "edtCodBarraBradescoCtaTriComCodigoBarra",
         {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra", "edtLinDig3BradescoCtaTriComCodigoBarra",
          "edtLinDig4BradescoCtaTriComCodigoBarra"},
         "edtDataVencimentoCtaTriComCodigoBarra", "edtValorCtaTriComCodigoBarra", F::Bloco, F::Bloco, false},
        {33, "TabContasTributosComCodigoBarrasSantander", "rgTipoLayoutSantanderCtaTriComCodigoBarra",
         "edtCodBarraSantanderCtaTriComCodigoBarra",
         {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra", "edtLinDig3SantanderCtaTriComCodigoBarra",
          "edtLinDig4SantanderCtaTriComCodigoBarra"},
         "edtDataVencimentoSantanderCtaTriComCodigoBarra", "edtValorSantanderCtaTriComCodigoBarra", F::Bloco, F::Bloco, true},
        {756, "TbSContasTributosComCodigoBarrasSicoob", "RdGTipoLayoutTributosSicoob", "EdtCodBarraSicoobCtaTriComCodigoBarra",
         {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra", "EdtLinDig3SicoobCtaTriComCodigoBarra",
          "EdtLinDig4SicoobCtaTriComCodigoBarra"},
         "EdtDataVencimentoSicoobCtaTriComCodigoBarra", "edtValorSicoobCtaTriComCodigoBarra", F::Bloco, F::Bloco, false},
        {637, "tabSofisaContasTributosComCodigoBarras", "RdGTipoLayoutTributosSofisa", "EdtCodBarraSofisaCtaTriComCodigoBarra",
         {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra", "EdtLinDig3SofisaCtaTriComCodigoBarra",
          "EdtLinDig4SofisaCtaTriComCodigoBarra"},
         "EdtDataVencimentoSofisaCtaTriComCodigoBarra", "edtValorSofisaCtaTriComCodigoBarra", F::EditBarra, F::PrimeiroBloco, false},
        {41, "tabBanrisulContasTributosComCodigoBarras", "RdGTipoLayoutTributosBanrisul", "EdtCodBarraBanrisulCtaTriComCodigoBarra",
         {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra", "edtLinDig3BanrisulCtaTriComCodigoBarra",
          "edtLinDig4BanrisulCtaTriComCodigoBarra"},
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra", "edtValorBanrisulCtaTriComCodigoBarra", F::EditBarra, F::PrimeiroBloco, false},
    };
    return p;
}

// Each bank has one row here, so no layout is needed to choose, unlike with the slip pages.
const PaginaContas* ContasDoBanco(long long banco) {
    for (const PaginaContas& c : PaginasContas())
        if (c.banco == banco) return &c;
    return nullptr;
}

// The bar-code edit and each of its four blocks give the same row, so the exits of all five
// controls find their page by their own name.
const PaginaContas* ContasDoEdit(const QString& nome) {
    for (const PaginaContas& c : PaginasContas()) {
        if (nome == QLatin1String(c.editBarra)) return &c;
        for (const char* b : c.blocos)
            if (nome == QLatin1String(b)) return &c;
    }
    return nullptr;
}

// Pairs each INSS payment code field with the name of its search button. ligaCodigosBarras creates
// the button under that name and the click handler finds the field again through it.
const std::vector<CodigoInss>& CodigosInss() {
    static const std::vector<CodigoInss> c{
        {"TabTributoItau", "dbtCodigoPagamentoItau", "psqCodigoPagamentoItau"},
        {"TabTributoBradesco", "dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco"},
        {"TbSTributoSicoob", "Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob"},
        {"tabSofisaTributo", "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento"},
        {"tabBanrisulTributo", "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento"},
    };
    return c;
}

QString LinhaDigitavelParaCodBarra(const QString& l) { return Rotinas::CodigoBarrasDaLinhaDigitavel(l); }

namespace {
// Accepts ASCII 0 to 9 only, while QChar::isDigit would also pass digits of other scripts. An
// empty text passes, so callers test the length or emptiness themselves.
bool soDigitosTexto(const QString& t) {
    for (QChar c : t)
        if (c < u'0' || c > u'9') return false;
    return true;
}
QString pixRecusa(const char* texto) { return QString::fromUtf8(texto) + QStringLiteral("\r\nFavor verificar."); }
}  // namespace

// Empty result means accepted, otherwise the message to show; the other Recusa functions that
// return text follow the same rule. The text is not trimmed: 44 digits with a space at the end
// count as 45 characters and are refused.
QString RecusaCodigoBarras(const QString& codigo) {
    if (codigo.size() != 44 || !soDigitosTexto(codigo)) return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (!Rotinas::ValidaCodigoBarras(codigo))
        return QStringLiteral("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!");
    return {};
}

// A slip's typed line has 47 digits against the 44 of its bar code, as it carries check digits for
// its fields. Length and characters are tested first, so the check-digit routine receives nothing
// but 47 digits.
QString RecusaLinhaDigitavel(const QString& linha) {
    if (linha.size() != 47 || !soDigitosTexto(linha)) return QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
    if (!Rotinas::ValidaLinhaDigitavel(linha)) return QStringLiteral("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!");
    return {};
}

// Bill and tax codes keep their check digit in the fourth position. It is computed over the other
// 43 digits, positions 1 to 3 joined to 5 to 44, with the modulus that the third digit selects.
QString RecusaCodigoContas(const QString& codigo) {
    if (codigo.size() != 44 || !soDigitosTexto(codigo)) return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (Rotinas::DigitoVerificador(codigo.mid(0, 3) + codigo.mid(4), ModuloFEBRABAN(codigo)) != codigo.mid(3, 1).toInt())
        return QStringLiteral("Atenção! Dígito Verificador não confere!");
    return {};
}

// The line is four blocks of 12: 11 digits of the code and one check digit. Each block is checked
// by itself, then the four groups of 11 are joined into the 44-digit code, whose own check digit
// must hold too.
QString RecusaLinhaContas(const QString& linha) {
    if (linha.size() != 48 || !soDigitosTexto(linha))
        return QStringLiteral("Atenção! A Linha Digitável deverá conter 48 dígitos. Por favor verifique.");
    // The third digit lies in the first block, ahead of any block check digit, so the line and the
    // code taken from it give the same modulus.
    const int modulo = ModuloFEBRABAN(linha);
    for (int b = 0; b < 4; ++b)
        if (Rotinas::DigitoVerificador(linha.mid(b * 12, 11), modulo) != linha.mid(b * 12 + 11, 1).toInt())
            return QStringLiteral("Atenção! Dígito Verificador não confere!");
    QString codigo;
    for (int b = 0; b < 4; ++b) codigo += linha.mid(b * 12, 11);
    return RecusaCodigoContas(codigo);
}

// Checks the key against the pattern of its type. An empty key is accepted, and so is any key
// whose type is not one of "01" to "04". Blanks around the key are ignored here.
QString RecusaChavePix(const QString& tipoChave, const QString& chave) {
    const QString t = chave.trimmed();
    if (t.isEmpty()) return {};
    // Matching ignores case, so the patterns list lower-case letters and still accept upper-case
    // ones in e-mails, alphanumeric tax ids and random keys.
    const auto casa = [&t](const char* padrao) {
        return QRegularExpression(QString::fromLatin1(padrao), QRegularExpression::CaseInsensitiveOption).match(t).hasMatch();
    };
    // Phone: +55, two area digits without a zero, then 8 or 9 digits. "+5511987654321" passes; the
    // same number without "+55" or with brackets or hyphens does not.
    if (tipoChave == QLatin1String("01") && !casa("^\\+55[1-9]{2}[0-9]{8,9}$"))
        return pixRecusa("O padrão do Tipo Chave Telefone está incorreto (+55, DDD e número)");
    if (tipoChave == QLatin1String("02") &&
        (t.size() > 77 || !casa("^[a-z0-9.!#$%&'*+/=?^_`{|}~-]+@[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?(?:\\.[a-z0-9](?:[a-z0-9-]{0,61}[a-z0-9])?)*$")))
        return pixRecusa("O padrão do Tipo Chave E-mail está incorreto");
    if (tipoChave == QLatin1String("03")) {
        // The length has a message of its own, so a key of 12 digits is told about its size and
        // not about its check digits. The pattern that follows takes 11 digits, or 12 letters or
        // digits with two digits at the end.
        if (t.size() != 11 && t.size() != 14) return pixRecusa("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!");
        // The key is the bare id: a mask is no key, though the tax-id check reads it.
        if (!casa("^([0-9]{11}|[0-9a-z]{12}[0-9]{2})$") || !velmo::ValidaCNPJ(t))
            return pixRecusa("Tipo Chave CPF/CNPJ inválido: os dígitos verificadores não conferem!");
    }
    if (tipoChave == QLatin1String("04") && !casa("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"))
        return pixRecusa("O padrão do Tipo Chave Aleatória está incorreto (36 caracteres no formato 8-4-4-4-12)");
    return {};
}

// Stops at the first refusal, in the order amount, Pix key, bar code, typed line, and names the
// column so that the caller can put the focus there. A dataset without one of these columns skips
// that check. No message means the line passed.
RecusaPagamento ConfereDadosPagamento(platform::db::DataSet& linha) {
    const auto texto = [&linha](const char* coluna) {
        platform::db::Field* f = linha.FindField(QString::fromLatin1(coluna));
        return f ? f->AsString().trimmed() : QString();
    };
    // A line pays an amount: without one it would stand for nothing and still count as launched.
    if (platform::db::Field* v = linha.FindField(QStringLiteral("VALOR")); v && (v->IsNull() || v->AsDecimal() <= rtl::Decimal(0)))
        return {QStringLiteral("Informe o valor a pagar!"), QStringLiteral("VALOR"), true};
    if (const QString chave = texto("CHAVE_PIX"); !chave.isEmpty())
        if (QString m = RecusaChavePix(texto("TIPO_CHAVE"), chave); !m.isEmpty()) return {m, QStringLiteral("CHAVE_PIX")};
    // Bills and taxes ("8...") have codes of their own; every other code is a bank slip's.
    if (const QString codigo = texto("CODIGO_BARRA_BOLETO"); !codigo.isEmpty()) {
        // The first digit chooses the rules: with 8 the code is checked by its fourth digit and
        // the FEBRABAN modulus, otherwise as a bank slip. Both need 44 digits, so the length alone
        // could not tell them apart.
        QString m = codigo.startsWith(u'8') ? RecusaCodigoContas(codigo) : RecusaCodigoBarras(codigo);
        if (!m.isEmpty()) return {m, QStringLiteral("CODIGO_BARRA_BOLETO")};
    }
    if (const QString l = texto("LINHA_DIGITAVEL_BOLETO"); !l.isEmpty()) {
        // Here the choice also changes the expected length: 48 digits for a line that begins with
        // 8, 47 for a slip's.
        QString m = l.startsWith(u'8') ? RecusaLinhaContas(l) : RecusaLinhaDigitavel(l);
        if (!m.isEmpty()) return {m, QStringLiteral("LINHA_DIGITAVEL_BOLETO")};
    }
    return {};
}

// The third digit selects the modulus of the check digits: 6 or 7 means 10, anything else 11. A
// code starting "846" uses 10 and one starting "848" uses 11. A text under three characters gives
// 11 instead of being read out of range.
int ModuloFEBRABAN(const QString& codigo) {
    const QChar id = codigo.size() >= 3 ? codigo[2] : QChar();
    return id == u'6' || id == u'7' ? 10 : 11;
}

// Reads eight digits as year, month and day and returns them as a due date only when they can be
// one. That part of the code need not hold a date, so a null result is normal and means that the
// code tells none.
QDateTime VencimentoFEBRABAN(const QString& codigo, const QDateTime& emissao) {
    if (emissao.isNull()) return {};
    // The date starts at the 24th digit when the second digit is 6 and at the 20th otherwise. With
    // "20250315" there, the result is 15 March 2025.
    const QString data = codigo.mid(codigo.mid(1, 1) == QLatin1String("6") ? 23 : 19, 8);
    if (data.size() != 8) return {};
    bool okA = false, okM = false, okD = false;
    const QDate d(data.mid(0, 4).toInt(&okA), data.mid(4, 2).toInt(&okM), data.mid(6, 2).toInt(&okD));
    // A calendar date before the issue date is taken as digits that merely look like one.
    // "20010101" on a title issued in 2024 therefore gives no due date.
    if (!okA || !okM || !okD || !d.isValid() || d < emissao.date()) return {};
    return QDateTime(d, QTime(0, 0));
}

}  // namespace modalidade

using namespace platform::ui;
using namespace payables::modalidade;
using platform::db::Field;
using platform::db::FieldType;

namespace {
// Integer fields are not counted: their text is used as it stands, while Float and Numeric go
// through textoNumero.
bool numerico(const Field& f) { return f.DataType() == FieldType::Float || f.DataType() == FieldType::Numeric; }

// A numeric column as the grid and the joined pieces write it: "0.##" with the session's comma.
QString textoNumero(const Field& f) { return rtl::FormatFloat(QStringLiteral("0.##"), f.AsDecimal()); }

// Whether the modality code is among the page's codes: whole codes, or for the banks whose list
// is a text, any part of that text.
bool codigoConferido(const PaginaBoleto& b, const QString& codigo) {
    // Every text contains the empty text, so without the first test a line with no modality would
    // count as one of the page's codes.
    if (b.contido) return !codigo.isEmpty() && QString::fromLatin1(b.codigos).contains(codigo);
    // Splitting at the blanks compares whole codes: in "30 31" the code "30" is found and "3" is
    // not.
    return QString::fromLatin1(b.codigos).split(QLatin1Char(' ')).contains(codigo);
}

// Passed to recusaComFoco as its message, so the slip edit and the type field give the same
// warning when the supplier's bank is missing.
void avisoBancoFornecedor() {
    MessageBox(QStringLiteral("Informe o banco do fornecedor/pagamento para continuar!"), QStringLiteral(".:: Advertência ::."),
               MB_OK | MB_ICONWARNING);
}
}  // namespace

// ---- building the pages' controls ----------------------------------------------------------

void modalidade::AoLadoDe(QWidget* controle, std::initializer_list<QWidget*> widgets) {
    // Does nothing unless the control's parent is laid out as a grid. The control must have a
    // parent.
    auto* g = controle ? qobject_cast<QGridLayout*>(controle->parentWidget()->layout()) : nullptr;
    if (!g) return;
    int linha = 0, coluna = 0, linhas = 0, colunas = 0;
    g->getItemPosition(g->indexOf(controle), &linha, &coluna, &linhas, &colunas);
    // After what the line already holds there.
    int c = 6;
    while (g->itemAtPosition(linha, c)) ++c;
    // Each widget takes the next column of the control's own row. The search starts at column 6
    // and passes what is already there, so a second call for the same row lands to the right of
    // the first call's widgets.
    for (QWidget* w : widgets) g->addWidget(w, linha, c++);
}

// Adds the slip controls to a page whose edit is listed in PaginasBoleto and returns the field
// grid for the caller to place; other pages give null. The controls get their names from the row,
// and ligaCodigosBarras finds them by those names, so it has to run after this.
QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::montaBoleto(QWidget* pagina, QBoxLayout* linha, const Pagina& p) {
    const PaginaBoleto* b = BoletoDoEdit(cb(p.editBarra));
    if (!b) return nullptr;
    auto* limpa = new SpeedButton(pagina, cb(b->limpa), QStringLiteral("X"));
    limpa->setToolTip(QStringLiteral("Limpar Código de Barra"));
    linha->addWidget(limpa);
    // The type, its lookup and its description together in the type's place.
    if (auto* tipo = findChild<QWidget*>(cb(b->tipo)); tipo && tipo->parentWidget()->layout()) {
        auto* caixa = new QWidget(tipo->parentWidget());
        caixa->setObjectName(cb(b->tipo) + QStringLiteral("_Painel"));
        // The panel takes the type field's cell first, while the layout still holds the field; the
        // field moves into the panel afterwards. replaceWidget hands back the old layout item,
        // which now belongs to the caller and is deleted here.
        delete tipo->parentWidget()->layout()->replaceWidget(tipo, caixa);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        tipo->setParent(caixa);
        tipo->setMaximumWidth(80);
        auto* botao = new SpeedButton(caixa, cb(b->pesquisaTipo), QStringLiteral("..."));
        botao->setToolTip(QStringLiteral("Pesquisa Banco"));
        auto* rotulo = new Label(caixa, cb(b->rotuloTipo));
        rotulo->setMinimumWidth(160);
        h->addWidget(tipo);
        h->addWidget(botao);
        h->addWidget(rotulo, 1);
    }
    // Five slip fields in view, each a caption and its value.
    auto* grade = new DBCtrlGrid(pagina, cb(b->grade), DS_Grid, 5, 26);
    // Room for the five rows of 26 pixels, 130, plus 4 to spare.
    grade->setMinimumHeight(5 * 26 + 4);
    QWidget* painel = grade->Panel();
    // Both controls read the current row of DS_Grid. The caption only displays; the value is
    // editable, and its exit copies the edit to the payment line.
    auto* descricao = new DBText(painel, cb(b->grade) + QStringLiteral("_Descricao"), DS_Grid, QStringLiteral("DESCRICAO_CAMPO"));
    descricao->setGeometry(4, 3, 220, 20);
    auto* valor = new DBEdit(painel, cb(b->valor), DS_Grid, QStringLiteral("VALOR_CAMPO"));
    valor->setGeometry(230, 2, 300, 22);
    return grade;
}

// Adds the button that clears the typed line, on the Banrisul and Sofisa pages only; the other
// bill pages are left as they are.
void TF_Titulo_Pagar_Detalhe_Modalidade::montaContas(QWidget* dados, const Pagina& p) {
    if (QLatin1String(p.nome) == QLatin1String("tabBanrisulContasTributosComCodigoBarras") ||
        QLatin1String(p.nome) == QLatin1String("tabSofisaContasTributosComCodigoBarras")) {
        const PaginaContas* c = ContasDoEdit(QLatin1String(p.nome).contains(QLatin1String("Banrisul"))
                                                 ? QStringLiteral("EdtCodBarraBanrisulCtaTriComCodigoBarra")
                                                 : QStringLiteral("EdtCodBarraSofisaCtaTriComCodigoBarra"));
        // The fourth block is the last of the line, so the button stands after the whole of it.
        // The block must already exist under `dados`.
        auto* bloco = dados->findChild<QWidget*>(cb(c->blocos[3]));
        // The name carries the bank: LimpaLinhaDigitavelClick tells the two pages apart by the
        // start of it.
        auto* limpa = new SpeedButton(dados, c->banco == 41 ? QStringLiteral("btnBanrisulCodBrrasLimpaLinhaDigitavel")
                                                            : QStringLiteral("btnSofisaCodBrrasLimpaLinhaDigitavel"),
                                      QStringLiteral("X"));
        limpa->setToolTip(QStringLiteral("Limpar Linha Digitável"));
        AoLadoDe(bloco, {limpa});
    }
}

// Connects the pages' controls to their handlers by name. It must run once the pages are built,
// since a control that is not found is passed over and stays without its handler.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaCodigosBarras() {
    // Edits in the grid stay in its dataset. They reach the payment line when copiaLinhaGrade
    // writes them into MainTable.
    Q_Grid->CachedUpdates = true;
    Q_Grid->UpdateObject = &Upd_Grid;
    // The grid is the record's columns shown: it takes no row of its own.
    Q_Grid->BeforeInsert = [](platform::db::DataSet&) { rtl::Abort(); };
    // Moving to another row first copies the edit of the row being left. The flag holds this back
    // while the code itself closes, opens or walks the grid; otherwise those moves would write to
    // the record too.
    Q_Grid->BeforeScroll = [this](platform::db::DataSet&) {
        if (!percorrendoGrade_) SetaValorCampoBoleto(false);
    };
    Q_Grid->AfterScroll = [this](platform::db::DataSet&) {
        if (!percorrendoGrade_) SetaValorCampoBoleto(false);
    };
    // Controls are looked up row by row, and two handlers later find the row again from the
    // sender's name, so one set of methods serves all the slip pages.
    for (const PaginaBoleto& b : PaginasBoleto()) {
        if (auto* e = pega<Edit>(b.edit)) {
            e->OnExit = [this](QObject* s) { CodBarExit(s); };
            e->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers m) { CodBarKeyDown(s, k, m); };
        }
        if (auto* l = pega<SpeedButton>(b.limpa)) l->OnClick = [this](QObject* s) { ApagaCodBarClick(s); };
        if (auto* v = pega<DBEdit>(b.valor)) v->OnExit = [this](QObject*) { SetaValorCampoBoleto(false); };
        auto* botao = pega<SpeedButton>(b.pesquisaTipo);
        if (botao) botao->OnClick = [this](QObject* s) { PesquisaTipoCodBarClick(s); };
        if (auto* tipo = pega<DBEdit>(b.tipo)) {
            tipo->OnExit = [this, tipo](QObject*) { TipoCodBarExit(tipo); };
            // Sicoob's row asks for no F3, so its type field gets no key handler. On the other
            // pages F3 clicks the search button under the condition named in the row.
            if (b.f3 != F3Tipo::Nenhum && botao) {
                const F3Tipo f3 = b.f3;
                tipo->OnKeyDown = [tipo, botao, f3](QObject*, int& key, Qt::KeyboardModifiers) {
                    if (key != Qt::Key_F3) return;
                    // The third case uses isHidden, which looks at the button's own setting,
                    // whereas isVisible would also be false when just a parent is not shown.
                    const bool pode = f3 == F3Tipo::EditHabilitado    ? tipo->isEnabled()
                                      : f3 == F3Tipo::BotaoHabilitado ? botao->isEnabled()
                                                                      : !botao->isHidden();
                    if (pode) botao->Click();
                };
            }
        }
    }
    // These buttons are created here and not with the pages, next to the fields that exist. A page
    // without its field gets no button.
    for (const CodigoInss& i : CodigosInss()) {
        auto* e = pega<DBEdit>(i.edit);
        if (!e) continue;
        auto* botao = new SpeedButton(e->parentWidget(), cb(i.pesquisa), QStringLiteral("..."));
        botao->setToolTip(QStringLiteral("Pesquisa Código de Pagamento"));
        AoLadoDe(e, {botao});
        botao->OnClick = [this](QObject* s) { PesquisaCodigoPagamentoInssClick(s); };
        e->OnExit = [this](QObject* s) { CodigoPagamentoInssExit(s); };
        e->OnKeyDown = [botao](QObject*, int& key, Qt::KeyboardModifiers) {
            // The key obeys the button: when the page has disabled or hidden it, F3 does nothing
            // either.
            if (key == Qt::Key_F3 && botao->isEnabled() && !botao->isHidden()) botao->Click();
        };
    }
    for (const PaginaContas& c : PaginasContas()) {
        if (auto* e = pega<DBEdit>(c.editBarra)) e->OnExit = [this](QObject* s) { CodBarraCtaTriExit(s); };
        for (const char* n : c.blocos)
            if (auto* e = pega<DBEdit>(n)) {
                // Eleven digits and their check digit, the same 12 that the exit of a block
                // demands.
                e->SetMaxLength(12);
                e->OnExit = [this](QObject* s) { LinhaDigitavelCtaTriExit(s); };
            }
    }
    for (const char* n : {"btnBanrisulCodBrrasLimpaLinhaDigitavel", "btnSofisaCodBrrasLimpaLinhaDigitavel"})
        if (auto* b = pega<SpeedButton>(n)) b->OnClick = [this](QObject* s) { LimpaLinhaDigitavelClick(s); };
}

// ---- slip codes ------------------------------------------------------------------------------

bool TF_Titulo_Pagar_Detalhe_Modalidade::recusaComFoco(QWidget* saindo, QWidget* foco, const std::function<void()>& mensagem) {
    // The message comes before any move of the focus. Then there are two ways out: true when the
    // focus could be sent elsewhere, and the caller must return at once; otherwise rtl::Abort ends
    // the whole action. It never returns false, so callers can write it as the last term of a
    // condition.
    mensagem();
    // Leaving `saindo`: its exit ends here and the focus goes on to `foco` instead.
    if (saindo && foco && foco != saindo && ActiveControl() == saindo && PodeFocar(foco) && SetActiveControl(foco)) return true;
    if (foco) FocaSePuder(foco);
    rtl::Abort();
}

// Order of the exit: the supplier's bank where the page demands it, the digits of the code, the
// copy into the record for bank 33, and last the cut into columns when a typed line is chosen.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarExit(QObject* sender) {
    auto* edit = qobject_cast<Edit*>(sender);
    const PaginaBoleto* b = edit ? BoletoDoEdit(edit->objectName()) : nullptr;
    Field* modalidade = campo("MODALIDADE_PAGAMENTO");
    if (!b || !modalidade) return;
    auto* grupo = pega<RadioGroup>(b->grupo);
    const QString texto = edit->text();
    // 1.
    if (*b->bancoObrigatorio) {
        auto* banco = pega<QWidget>(b->bancoObrigatorio);
        auto* bancoEdit = qobject_cast<QLineEdit*>(banco);
        // An empty code asks for no bank, so the user can pass through the field without filling
        // anything in.
        if (bancoEdit && bancoEdit->text().trimmed().isEmpty() && !texto.trimmed().isEmpty() &&
            recusaComFoco(edit, banco, avisoBancoFornecedor))
            return;
    }
    // Item 1 of the group is the typed line; any other state, also a missing group, is treated as
    // the bar code.
    const bool linhaDigitavel = grupo && grupo->ItemIndex() == 1;
    // 2.
    if (codigoConferido(*b, modalidade->AsString()) && !texto.isEmpty()) {
        // A code of the wrong length, with other characters or a wrong digit never reaches the bank.
        const QString recusa = linhaDigitavel ? RecusaLinhaDigitavel(texto) : RecusaCodigoBarras(texto);
        // No return follows, so the steps below depend on Recusa ending the exit here.
        if (!recusa.isEmpty()) Recusa(recusa, MsgDlgType::mtError, edit);
        // 2.4.
        if (b->banco == 33 && MainTable->Editing())
            campo("CODIGO_BARRA_BOLETO")->SetValue(linhaDigitavel ? LinhaDigitavelParaCodBarra(texto) : texto);
    }
    // 3.
    if (linhaDigitavel) {
        // CodBarKeyDown takes the key by reference, hence the variable. With a typed line, leaving
        // the field does the same as pressing Enter; with a bar code the columns are filled only
        // by Enter itself.
        int enter = Qt::Key_Return;
        CodBarKeyDown(edit, enter, Qt::NoModifier);
    }
}

// Enter from the main keys or the keypad starts the cut; other keys pass untouched.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarKeyDown(QObject* sender, int& key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    auto* edit = qobject_cast<Edit*>(sender);
    const PaginaBoleto* b = edit ? BoletoDoEdit(edit->objectName()) : nullptr;
    if (!b) return;
    // The trimming serves only to decide whether there is something to cut. SetarCodBarraBoleto
    // reads the edit again, blanks included.
    const QString texto = b->trimEnter ? edit->text().trimmed() : edit->text();
    if (!texto.isEmpty() && texto != QLatin1String("!")) SetarCodBarraBoleto();
}

// Empties the code edit of the button's page and returns the focus to it. Columns already filled
// from that code keep their values.
void TF_Titulo_Pagar_Detalhe_Modalidade::ApagaCodBarClick(QObject* sender) {
    auto* botao = qobject_cast<QWidget*>(sender);
    for (const PaginaBoleto& b : PaginasBoleto())
        if (botao && botao->objectName() == QLatin1String(b.limpa))
            if (auto* e = pega<Edit>(b.edit)) {
                e->setText(QString());
                FocaSePuder(e);
            }
}

// The chosen item also selects the configuration, since its index is bound in the queries. The
// fields are therefore read again after a change: directly while no supplier bank is set,
// otherwise through the exit of the bank field.
void TF_Titulo_Pagar_Detalhe_Modalidade::rg_Linha_BarraClick(QObject*) {
    auto* grupo = Componente<RadioGroup>(QStringLiteral("rg_Linha_Barra"));
    if (grupo->ItemIndex() >= 0)
        Componente<Label>(QStringLiteral("lb_Linha_Barra"))->SetCaption(grupo->Items().value(grupo->ItemIndex()));
    Field* banco = campo("CODIGO_BANCO_FORNECEDOR");
    if (!banco || banco->AsString().isEmpty()) CarregaCamposBoleto();
    else BancoBoletoExit(Componente<DBEdit>(QStringLiteral("edBanco")));
}

// Cuts the typed code into columns of MainTable. Each configuration row names a column, a position
// and a length, and the pieces are taken from the text of the edit exactly as typed. Without a
// listed bank or a code, nothing changes.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto() {
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    // 1.
    const PaginaBoleto* b = banco && !banco->IsNull() ? BoletoDoBanco(banco->AsInteger(), leiaute_pagfor) : nullptr;
    if (!b) return;
    auto* edit = pega<Edit>(b->edit);
    auto* grupo = pega<RadioGroup>(b->grupo);
    const QString codigo = edit->text();
    // 2.
    if (codigo.isEmpty() || codigo == QLatin1String("!")) return;
    try {
        // 3.
        Field* tipo = campo("ID_TIPO_CODBAR");
        platform::db::Sql consulta(cb(Q_ConfigBoleto_SQL));
        // A line without a type is queried as type 0. The group's index goes along, so the bar
        // code and the typed line of one type can have different positions.
        platform::db::Query& q =
            consulta.Bind("id_tipo_codbar", tipo->IsNull() ? 0LL : tipo->AsInteger()).Bind("tipo", grupo->ItemIndex()).Open();
        // 4.
        if (!q.IsEmpty()) {
            // 5.
            const long long maxima = q.FieldByName(QStringLiteral("POSICAO_MAXIMA")).AsInteger();
            // Tested before any column is cleared, so a code that is too short leaves the record
            // as it was. If the configuration reaches position 47 and the code has 44 digits, it
            // is refused with both numbers in the message.
            if (codigo.size() < maxima) {
                MessageDlg(QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\n"
                                          "Existem campos parametrizados que vão até a posição %1 e o código de barras informado possui "
                                          "apenas %2 posições.")
                               .arg(maxima)
                               .arg(codigo.size()),
                           MsgDlgType::mtError, mbOK);
                // Caught below like any other failure, so the grid is reloaded before the abort
                // goes on.
                rtl::Abort();
            }
            // The screen's controls show the columns once, when all are written.
            platform::db::ControlsOff quietos(*MainTable);
            // 6.
            for (q.First(); !q.Eof(); q.Next()) MainTable->FieldByName(q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString()).Clear();
            // 7.
            for (q.First(); !q.Eof(); q.Next()) {
                const QString nome = q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
                // POSICAO counts from 1 and mid from 0. With POSICAO 5 and TAMANHO 3, "12345678"
                // gives "567".
                const QString pedaco = codigo.mid(int(q.FieldByName(QStringLiteral("POSICAO")).AsInteger()) - 1,
                                                  int(q.FieldByName(QStringLiteral("TAMANHO")).AsInteger()));
                Field& coluna = MainTable->FieldByName(nome);
                // Step 6 emptied these columns, so null means that this is the first piece for the
                // column. Without that clearing, a second code would be appended to the first
                // one's values.
                if (coluna.IsNull()) {
                    // This amount comes in cents without a separator, so "0000012345" is stored as
                    // 123.45. An empty piece or one with other characters raises an error instead
                    // of becoming zero.
                    if (nome == QLatin1String("VALOR_DOCUMENTO")) {
                        rtl::Decimal centavos;
                        if (pedaco.isEmpty() || !soDigitosTexto(pedaco) || !rtl::Decimal::tryParse(pedaco, centavos))
                            throw rtl::EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(pedaco));
                        coluna.SetAsDecimal(centavos * rtl::Decimal::fromUnits(1, 2));
                    } else {
                        coluna.SetValue(pedaco);
                    }
                } else {
                    // Several rows can name one column, and their pieces are joined in the order
                    // of the query: "12" followed by "34" gives "1234". A numeric column is turned
                    // into text for this, so leading zeros of its first piece are gone by then.
                    coluna.SetValue((numerico(coluna) ? textoNumero(coluna) : coluna.AsString()) + pedaco);
                }
            }
        }
    } catch (...) {
        // 8. The grid shows what the record holds, also after a refusal.
        CarregaCamposBoleto();
        // Leaving the try block has already released the controls. The error continues to the
        // caller, so an abort still stops the action that started the cut.
        throw;
    }
    // 8.
    CarregaCamposBoleto();
}

// ---- the slip-field grid ---------------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaCamposBoleto() {
    // Rebuilds the grid from the configuration and the current values of MainTable. It is a
    // snapshot: after the columns change it must be called again.
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    // 1.
    const PaginaBoleto* b = banco && !banco->IsNull() ? BoletoDoBanco(banco->AsInteger(), leiaute_pagfor) : nullptr;
    if (!b) return;
    auto* grupo = pega<RadioGroup>(b->grupo);
    // 2.
    Field* tipo = campo("ID_TIPO_CODBAR");
    // Without a type this returns before the grid is closed, so rows already on show stay.
    if (!tipo || tipo->AsString().isEmpty()) return;
    // 3.
    platform::db::Sql pares(cb(Q_CamposBoleto_SQL));
    platform::db::Query& q = pares.Bind("id_tipo_codbar", tipo->AsInteger()).Bind("tipo", grupo->ItemIndex()).Open();
    // 4. The grid's controls show the rows once, when they are read again.
    platform::db::ControlsOff quieta(*Q_Grid);
    // Closing may fire the scroll events, and the flag keeps them from copying a row of the old
    // grid into the record.
    percorrendoGrade_ = true;
    Q_Grid->Close();
    percorrendoGrade_ = false;
    // Belongs to the rows just closed. It is matched to the grid by row number, so the two must be
    // emptied and filled together.
    mostradoGrade_.clear();
    // A type without configured columns leaves the grid closed, and SetaValorCampoBoleto then has
    // nothing to copy.
    if (q.IsEmpty()) return;
    // 5. One copy of the template per column, each with markers of its own.
    static const char* const marcas[] = {"descricao_campo", "nome_campo", "valor_campo"};
    // The word boundary keeps a marker from matching the start of a longer name. A marker that is
    // already numbered, such as :nome_campo_0, does not match again either.
    static const QRegularExpression padroes[] = {QRegularExpression(QStringLiteral(":descricao_campo\\b")),
                                                 QRegularExpression(QStringLiteral(":nome_campo\\b")),
                                                 QRegularExpression(QStringLiteral(":valor_campo\\b"))};
    QStringList copias;
    std::vector<std::tuple<QString, QString, QString>> valores;
    int n = 0;
    for (q.First(); !q.Eof(); q.Next(), ++n) {
        QString copia = SQL_Boleto;
        // The second column's copy, n = 1, gets :descricao_campo_1, :nome_campo_1 and
        // :valor_campo_1, so each row of the union has its own parameters.
        for (int m = 0; m < 3; ++m) copia.replace(padroes[m], QStringLiteral(":%1_%2").arg(QLatin1String(marcas[m])).arg(n));
        copias << copia;
        const QString nome = q.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
        // A configured column that the payment line lacks still gets its row, with the blank set
        // below as its value.
        Field* coluna = MainTable->FindField(nome);
        QString valor = QStringLiteral(" ");
        if (coluna && numerico(*coluna)) valor = coluna->IsNull() ? QStringLiteral("0") : textoNumero(*coluna);
        else if (coluna && !coluna->AsString().isEmpty()) valor = coluna->AsString();
        valores.emplace_back(q.FieldByName(QStringLiteral("DESCRICAO")).AsString(), nome, valor);
    }
    // UNION ALL keeps one row for each copy, where UNION would merge equal ones. Row i of the grid
    // is expected to be copy i, as mostradoGrade_ is read by that number.
    Q_Grid->SetSql(copias.join(QStringLiteral(" UNION ALL ")));
    for (int i = 0; i < n; ++i) {
        const auto& [descricao, nome, valor] = valores[size_t(i)];
        // The values travel as parameters and not inside the SQL, so quotes in a description or
        // value cannot break it. They are set after SetSql because the numbered names exist only
        // in the new text.
        Q_Grid->ParamByName(QStringLiteral("descricao_campo_%1").arg(i)).setAsString(descricao);
        Q_Grid->ParamByName(QStringLiteral("nome_campo_%1").arg(i)).setAsString(nome);
        Q_Grid->ParamByName(QStringLiteral("valor_campo_%1").arg(i)).setAsString(valor);
        mostradoGrade_.push_back(valor);
    }
    // 6.
    percorrendoGrade_ = true;
    try {
        Q_Grid->Open();
    } catch (...) {
        // The flag must drop on failure as well. Left set, it would silence the scroll events, and
        // edits in the grid would no longer be copied on a change of row.
        percorrendoGrade_ = false;
        throw;
    }
    percorrendoGrade_ = false;
}

// Writes the grid's current row into the column that the row names. Callers make sure that the
// grid is open and MainTable is being edited.
void TF_Titulo_Pagar_Detalhe_Modalidade::copiaLinhaGrade() {
    const QString nome = Q_Grid->FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
    if (nome.isEmpty()) return;
    const QString valor = Q_Grid->FieldByName(QStringLiteral("VALOR_CAMPO")).AsString();
    // A value left as the grid showed it is the record's own ("0" for an empty amount, a blank
    // for an empty text): writing it back would store what the record never held.
    const int linha = Q_Grid->RecNo() - 1;
    // RecNo counts from 1, the list from 0. A row beyond the list is copied without the
    // comparison.
    if (linha >= 0 && linha < int(mostradoGrade_.size()) && mostradoGrade_[size_t(linha)] == valor) return;
    Field& coluna = MainTable->FieldByName(nome);
    // A value wiped by the user becomes null, not a text of blanks.
    if (valor.trimmed().isEmpty()) coluna.Clear();
    else coluna.SetValue(valor);
}

// Called with false from scrolling and from the exit of the value edit, for the current row; with
// true it walks the whole grid. It does nothing while the payment line is not being edited or the
// grid is closed or empty.
void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos) {
    // 1.
    if (!MainTable || !MainTable->Editing() || !Q_Grid->Active() || Q_Grid->IsEmpty()) return;
    // 2.
    if (!todosCampos) return copiaLinhaGrade();
    // Each step of the walk would otherwise fire the scroll events and copy the same rows again.
    percorrendoGrade_ = true;
    try {
        for (Q_Grid->First(); !Q_Grid->Eof(); Q_Grid->Next()) copiaLinhaGrade();
    } catch (...) {
        // Reset before the error goes on, so a value that its column refuses does not switch off
        // the copying of later edits.
        percorrendoGrade_ = false;
        throw;
    }
    percorrendoGrade_ = false;
}

// Checks the slip code still standing in the page's edit and then the columns of the record. The
// edit has its own check because its text need not have reached the record: the exit stores it
// only for bank 33.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfereDadosPagamento() {
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    Field* modalidade = campo("MODALIDADE_PAGAMENTO");
    if (!banco || !modalidade) return;
    if (const PaginaBoleto* b = banco->IsNull() ? nullptr : BoletoDoBanco(banco->AsInteger(), leiaute_pagfor)) {
        auto* edit = pega<Edit>(b->edit);
        auto* grupo = pega<RadioGroup>(b->grupo);
        const QString texto = edit ? edit->text() : QString();
        // Same condition and same refusals as the exit of the edit, so a code accepted there is
        // accepted here.
        if (!texto.isEmpty() && codigoConferido(*b, modalidade->AsString())) {
            const QString recusa = grupo && grupo->ItemIndex() == 1 ? RecusaLinhaDigitavel(texto) : RecusaCodigoBarras(texto);
            if (!recusa.isEmpty()) Recusa(recusa, MsgDlgType::mtError, edit);
        }
    }
    // The qualified name is needed: inside this method the bare one would mean the method itself
    // and not the function that reads the dataset.
    RecusaNaColuna(modalidade::ConfereDadosPagamento(*MainTable));
}

// Shows a refusal and looks for the control to correct it in. An empty message means there was no
// refusal, so results can be passed on untested.
void TF_Titulo_Pagar_Detalhe_Modalidade::RecusaNaColuna(const RecusaPagamento& r) {
    if (r.mensagem.isEmpty()) return;
    // The field shown for the column; a typed line is typed in its blocks.
    const QString coluna = r.coluna == QLatin1String("LINHA_DIGITAVEL_BOLETO") ? QStringLiteral("LINHA_DIGITAVEL_BLOCO1") : r.coluna;
    QWidget* foco = nullptr;
    // Several pages can show the same column. PodeFocar passes over the controls that cannot take
    // the focus, and the first that can is used. Edits are tried before memos; if neither fits,
    // the message is shown without a target.
    for (DBEdit* e : findChildren<DBEdit*>())
        if (!foco && e->DataField.compare(coluna, Qt::CaseInsensitive) == 0 && PodeFocar(e)) foco = e;
    for (DBMemo* m : findChildren<DBMemo*>())
        if (!foco && m->DataField.compare(coluna, Qt::CaseInsensitive) == 0 && PodeFocar(m)) foco = m;
    Recusa(r.mensagem, r.aviso ? MsgDlgType::mtWarning : MsgDlgType::mtError, foco);
}

// After the supplier's bank is confirmed, shows the description of the typed type and loads the
// slip fields that belong to it.
void TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarExit(QWidget* tipo) {
    const PaginaBoleto* b = tipo ? BoletoDoTipo(tipo->objectName()) : nullptr;
    Field* banco = campo("CODIGO_BANCO_FORNECEDOR");
    if (!b || !banco) return;
    // 1.
    if (banco->AsString().isEmpty() && recusaComFoco(tipo, pega<QWidget>(b->bancoFornecedor), avisoBancoFornecedor)) return;
    // 2.
    auto* rotulo = pega<Label>(b->rotuloTipo);
    // The pages whose type field is named dbtTipoCodBar... ignore a failed lookup, keep the old
    // description and still load the grid. On the Banrisul, Safra, Sofisa and Sicoob pages the
    // error goes on and the grid is not loaded.
    const bool ignoraFalha = QLatin1String(b->tipo).startsWith(QLatin1String("dbtTipoCodBar"));
    try {
        Field* id = campo("ID_TIPO_CODBAR");
        // The type is looked up together with the supplier's bank, so the id of another bank's
        // type does not show its description here. An empty type is looked up as 0.
        const QVariant descricao = velmo::RetornaValorCampo(
            QStringLiteral("VELMO_FIN.TIPO_CODBAR"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_TIPO_CODBAR"),
            QStringLiteral(" CODIGO_BANCO = CAST(:codigo_banco AS numeric) "), id->IsNull() ? 0LL : id->AsInteger(),
            {{QStringLiteral("codigo_banco"), banco->AsInteger()}});
        if (rotulo) rotulo->SetCaption(descricao.toString());
    } catch (const std::exception&) {
        if (!ignoraFalha) throw;
    }
    // 3.
    CarregaCamposBoleto();
}

// Searches among the types of the supplier's bank and stores the one chosen.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaTipoCodBarClick(QObject* sender) {
    auto* botao = qobject_cast<QWidget*>(sender);
    const PaginaBoleto* b = botao ? BoletoDoTipo(botao->objectName()) : nullptr;
    auto* p = velmo::F_PesquisaGlobal.get();
    Field* banco = campo("CODIGO_BANCO_FORNECEDOR");
    if (!b || !p || !banco) return;
    auto* tipo = pega<QWidget>(b->tipo);
    // 1.
    SetActiveControl(tipo);
    // Only the page of bank 1 stops here for a missing supplier bank. On the others TipoCodBarExit
    // asks for it, once a type has been chosen.
    if (b->banco == 1 && banco->AsString().isEmpty()) {
        SetActiveControl(Componente<QWidget>(QStringLiteral("dbtCodBancoFornBB")));
        rtl::Abort();
    }
    // 2.
    p->Query->Close();
    p->Query->SetSql(cb(Q_PesquisaTipoCodBar_SQL));
    p->Query->ParamByName(QStringLiteral("codigo_banco")).setValue(banco->Value());
    p->ResultField = 2;
    p->WordSearch = true;
    const QVariant escolhido = p->Open();
    // 3.
    if (escolhido.isNull()) return;
    campo("ID_TIPO_CODBAR")->SetValue(escolhido);
    // Setting the column does not run the field's exit, so it is called here to bring the
    // description and the grid in line with the new type.
    TipoCodBarExit(tipo);
}

// Stores the chosen code and then runs the exit of the field, so a picked code gets its id and
// description the same way as a typed one.
void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCodigoPagamentoInssClick(QObject* sender) {
    auto* botao = qobject_cast<QWidget*>(sender);
    QWidget* edit = nullptr;
    for (const CodigoInss& i : CodigosInss())
        if (botao && botao->objectName() == QLatin1String(i.pesquisa)) edit = pega<QWidget>(i.edit);
    if (!edit || !MainTable) return;
    // 1.
    SetActiveControl(edit);
    const QVariant escolhido = velmo::PesquisaPalavras1(Q_PesquisaInss_SQL, 1);
    if (escolhido.isNull()) return;
    campo("CODIGO_PARAMETRO_PAG_INSS")->SetValue(escolhido.toString());
    CodigoPagamentoInssExit(edit);
}

// False means leave the record alone: no column, no code, code zero, or a database error. True
// with `id` still null means that the code was looked up and not found.
bool TF_Titulo_Pagar_Detalhe_Modalidade::leParametroInss(QVariant& id, QVariant& descricao) {
    Field* codigo = campo("CODIGO_PARAMETRO_PAG_INSS");
    if (!codigo) return false;
    const QString texto = codigo->AsString().trimmed();
    bool numero = false;
    // toLongLong gives 0 for letters too, and `numero` tells the cases apart: "000" is taken as no
    // code, while "AB" is looked up.
    if (texto.isEmpty() || (texto.toLongLong(&numero) == 0 && numero)) return false;
    try {
        platform::db::Sql consulta(cb(Q_ParametroInss_SQL));
        platform::db::Query& q = consulta.Bind("codigo", texto).Open();
        if (!q.IsEmpty()) {
            id = q.Fields(0).Value();
            descricao = q.Fields(1).Value();
        }
    } catch (const platform::db::DbError&) {
        // With the database failing it is unknown whether the code exists, so the columns are kept
        // instead of being cleared as not found.
        return false;
    }
    return true;
}

// The code is what the user types; the id and the description follow from it.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoInssExit(QObject*) {
    // 2.
    QVariant id, descricao;
    if (!leParametroInss(id, descricao)) return;
    if (id.isNull()) {
        MessageDlg(QStringLiteral("Atenção! \nCódigo de Pagamento não localizado!"), MsgDlgType::mtError, mbOK);
        // The typed code stays for correction, but the id and description of an earlier code must
        // not remain beside it.
        campo("ID_PARAMETRO_PAGAMENTO_INSS")->Clear();
        campo("DESCRICAO_PARAMETRO_PAG_INSS")->Clear();
        return;
    }
    campo("ID_PARAMETRO_PAGAMENTO_INSS")->SetValue(id);
    campo("DESCRICAO_PARAMETRO_PAG_INSS")->SetValue(descricao);
}

// ---- bill and tax codes ----------------------------------------------------------------------

TCodBarFEBRABAN TF_Titulo_Pagar_Detalhe_Modalidade::LeCodBarFEBRABAN(const QString& codigo, QWidget* foco) {
    // 1.
    TCodBarFEBRABAN r;
    // 2. and 7. Only the whole 44-digit code with its check digit can be paid: a shorter one
    // would pass its check digit on missing positions and cut the amount short.
    if (const QString recusa = RecusaCodigoContas(codigo); !recusa.isEmpty()) Recusa(recusa, MsgDlgType::mtError, foco);
    // 3.
    r.codigoBarra = codigo;
    // The 44 digits fall into four groups of 11, starting at 0, 11, 22 and 33. Their check digits
    // are added at the end, each computed over the bare 11 digits.
    r.linhaDigitavelBloco1 = codigo.mid(0, 11);
    r.linhaDigitavelBloco2 = codigo.mid(11, 11);
    r.linhaDigitavelBloco3 = codigo.mid(22, 11);
    r.linhaDigitavelBloco4 = codigo.mid(33, 11);
    // 4.
    rtl::Decimal centavos;
    // Digits 5 to 15 are the amount in cents: "00000012345" gives 123.45.
    if (rtl::Decimal::tryParse(codigo.mid(4, 11), centavos)) r.Valor = centavos * rtl::Decimal::fromUnits(1, 2);
    // 5.
    QDateTime emissao;
    // The issue date comes from the title selected in the list. Without an open list and a title
    // the date stays null, and VencimentoFEBRABAN then returns no due date.
    if (TF_Titulo_Pagar* lista = detalhe_->Lista(); lista && lista->Q_TituloPagar->Active() && !lista->Q_TituloPagar->IsEmpty()) {
        const Field& f = lista->Q_TituloPagar->FieldByName(QStringLiteral("DATA_EMISSAO"));
        // A title without an issue date puts no bound on the due date.
        emissao = f.IsNull() ? QDateTime(QDate(1, 1, 1), QTime(0, 0)) : f.AsDateTime();
    }
    r.DataVencimento = VencimentoFEBRABAN(codigo, emissao);
    // 6.
    const int modulo = ModuloFEBRABAN(codigo);
    // 8.
    for (QString* b : {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3, &r.linhaDigitavelBloco4})
        *b += QString::number(Rotinas::DigitoVerificador(*b, modulo));
    // Each block now has 12 digits, so the four joined make the 48-digit line.
    return r;
}

// Tells whether the due date can be read from the code, by the same bounds as LeCodBarFEBRABAN, so
// the date field is locked alike when the page is set up and when a code is read. Check digits are
// not tested here.
bool TF_Titulo_Pagar_Detalhe_Modalidade::VencimentoNoCodBarra(const QString& codigo) {
    if (codigo.size() != 44) return false;
    TF_Titulo_Pagar* lista = detalhe_->Lista();
    if (!lista || !lista->Q_TituloPagar->Active() || lista->Q_TituloPagar->IsEmpty()) return false;
    const Field& f = lista->Q_TituloPagar->FieldByName(QStringLiteral("DATA_EMISSAO"));
    return !VencimentoFEBRABAN(codigo, f.IsNull() ? QDateTime(QDate(1, 1, 1), QTime(0, 0)) : f.AsDateTime()).isNull();
}

// Opens one way of typing and locks the other. "B" frees the bar-code edit and locks the four
// blocks; any other value does the reverse.
void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLayoutCtaTriComCodigoBarra(const QString& tipo) {
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    const PaginaContas* c = banco && !banco->IsNull() ? ContasDoBanco(banco->AsInteger()) : nullptr;
    if (!c) return;
    // 1.
    const bool barra = tipo == QLatin1String("B");
    // The code and the blocks are derived from each other, so one of the two sides is kept
    // read-only.
    if (auto* e = pega<DBEdit>(c->editBarra)) e->SetReadOnly(!barra);
    for (const char* n : c->blocos)
        if (auto* e = pega<DBEdit>(n)) e->SetReadOnly(barra);
    // 2.
    if (auto* v = pega<DBDateEdit>(c->vencimento)) v->SetReadOnly(VencimentoNoCodBarra(campo("CODIGO_BARRA_BOLETO")->AsString()));
    // 3.
    if (auto* v = pega<DBCurrencyEdit>(c->valor)) v->SetReadOnly(true);
}

// Derives the typed line, the amount and, if present, the due date from CODIGO_BARRA_BOLETO. It
// reads the column and not the edit, so the exit of a block can call it after storing the joined
// code.
void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarraCtaTriExit(QObject* sender) {
    auto* edit = qobject_cast<QWidget*>(sender);
    const PaginaContas* c = edit ? ContasDoEdit(edit->objectName()) : nullptr;
    Field* codigo = campo("CODIGO_BARRA_BOLETO");
    if (!c || !codigo) return;
    // 1.
    if (codigo->AsString().isEmpty()) return;
    // 2.
    const TCodBarFEBRABAN r = LeCodBarFEBRABAN(codigo->AsString(), edit);
    // Outside an edit the code has still been checked, but nothing is written.
    if (!MainTable->Editing()) return;
    platform::db::ControlsOff quietos(*MainTable);
    // 3.
    if (!r.DataVencimento.isNull()) campo("DATA_VENCIMENTO_BOLETO")->SetValue(r.DataVencimento);
    // 4.
    campo("LINHA_DIGITAVEL_BLOCO1")->SetValue(r.linhaDigitavelBloco1);
    // The blocks are rewritten even when the user typed them, so the five line columns agree with
    // the code.
    campo("LINHA_DIGITAVEL_BLOCO2")->SetValue(r.linhaDigitavelBloco2);
    campo("LINHA_DIGITAVEL_BLOCO3")->SetValue(r.linhaDigitavelBloco3);
    campo("LINHA_DIGITAVEL_BLOCO4")->SetValue(r.linhaDigitavelBloco4);
    campo("LINHA_DIGITAVEL_BOLETO")->SetValue(r.linhaDigitavelBloco1 + r.linhaDigitavelBloco2 + r.linhaDigitavelBloco3 +
                                              r.linhaDigitavelBloco4);
    // 5.
    campo("VALOR")->SetAsDecimal(r.Valor);
    // On the page of bank 33 the document amount is the same as the amount to pay.
    if (c->valorDocumento) campo("VALOR_DOCUMENTO")->SetAsDecimal(r.Valor);
    // 6.
    if (auto* v = pega<DBDateEdit>(c->vencimento)) v->SetReadOnly(!r.DataVencimento.isNull());
}

// Checks a block as it is left and, once the four are complete, builds the bar code from them.
// Until then the record gets nothing from here.
void TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelCtaTriExit(QObject* sender) {
    auto* bloco = qobject_cast<DBEdit*>(sender);
    const PaginaContas* c = bloco ? ContasDoEdit(bloco->objectName()) : nullptr;
    if (!c) return;
    // 1.
    auto* grupo = pega<RadioGroup>(c->grupo);
    // With the bar code chosen, the blocks are results and not input, so leaving one has no
    // effect.
    if (!grupo || grupo->ItemIndex() != 1) return;
    const QString texto = bloco->text();
    // 2.
    if (texto.isEmpty()) return;
    // The pages send the focus to different places after a refusal; this turns the choice in the
    // page's row into the control itself.
    const auto foco = [this, c, bloco](FocoBloco f) -> QWidget* {
        switch (f) {
        case FocoBloco::Bloco: return bloco;
        case FocoBloco::EditBarra: return pega<QWidget>(c->editBarra);
        case FocoBloco::PrimeiroBloco: return pega<QWidget>(c->blocos[0]);
        }
        return bloco;
    };
    // 3.
    if (texto.size() != 12)
        Recusa(QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique."), MsgDlgType::mtWarning,
               bloco);
    // 4.
    const QString primeiro = pega<DBEdit>(c->blocos[0])->text();
    // The first block must come first because its third digit gives the modulus for the check
    // digits of all four. It is tested on leaving any block; when it is itself the one being left,
    // the length check above has already covered it.
    if (primeiro.size() < 12 && recusaComFoco(bloco, foco(c->semPrimeiro), [] {
            MessageDlg(QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique."),
                       MsgDlgType::mtWarning, mbOK);
        }))
        return;
    // 5.
    const int modulo = ModuloFEBRABAN(primeiro);
    // The twelfth digit must be the check digit of the eleven before it, so a mistyped block is
    // reported before the next one is filled in.
    if (Rotinas::DigitoVerificador(texto.left(11), modulo) != texto.mid(11, 1).toInt() && recusaComFoco(bloco, foco(c->digito), [] {
            MessageDlg(QStringLiteral("Atenção! Dígito Verificardo não confere!"), MsgDlgType::mtError, mbOK);
        }))
        return;
    // 6.
    QString linha, codigo;
    for (const char* n : c->blocos) {
        const QString b = pega<DBEdit>(n)->text();
        linha += b;
        // The check digits of the blocks belong to the typed line alone; 4 times 11 digits give
        // back the 44 of the bar code.
        codigo += b.left(11);
    }
    // 48 characters are reached only when the four blocks are full, so leaving the first three on
    // a new line ends here.
    if (linha.size() != 48 || !MainTable->Editing()) return;
    campo("CODIGO_BARRA_BOLETO")->SetValue(codigo);
    // The bar-code edit is passed as the sender: its name finds the same page, and a refusal of
    // the joined code is aimed at it.
    CodBarraCtaTriExit(pega<QObject>(c->editBarra));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaDigitavelClick(QObject* sender) {
    auto* botao = qobject_cast<QWidget*>(sender);
    // Both banks are in the table, so the row is never null here.
    const PaginaContas* c = ContasDoBanco(botao && botao->objectName().startsWith(QLatin1String("btnBanrisul")) ? 41 : 637);
    // During an edit the columns are cleared and the bound blocks follow them. The bar code and
    // the amount are not touched.
    if (MainTable && MainTable->Editing()) {
        for (const char* col : {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
                                "LINHA_DIGITAVEL_BOLETO"})
            campo(col)->Clear();
        return;
    }
    // Without an edit in progress the record must stay as it is, so just the text in the blocks is
    // emptied.
    for (const char* n : c->blocos)
        if (auto* e = pega<DBEdit>(n)) e->setText(QString());
}

}  // namespace payables
