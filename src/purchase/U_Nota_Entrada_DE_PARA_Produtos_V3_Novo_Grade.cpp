// The third generation's checks of the item grid: the entry CFOP against the company's and the
// supplier's states (and the category's interstate exception), the default PIS and COFINS rates
// of a situation, the remittance note an item returns and the warehouse allowed for a material.
#include "frame/Rotinas.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_Grade_SQL.h"

namespace purchase {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

// The reference is the dataset's own field, so reading or setting it acts on the row RxMemoryData
// stands on.
Field& Campo(platform::db::DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

// A CFOP of the grid as a number's text (what the document or the clerk wrote may carry blanks).
QString CfopNumero(const QString& texto) {
    // Zero or less gives an empty text, which stands for no CFOP. The cast drops any decimals, so
    // 1102.0 becomes "1102".
    const double v = Rotinas::TextoParaValor(texto.trimmed(), 0.0);
    return v > 0 ? QString::number(qint64(v)) : QString();
}

}  // namespace

// Both conditions must hold: the category's flag is 1 and the query gives a value for this state
// and category. With the flag off, the database is not asked.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::excecaoInterestadual() {
    return vPermiteTrasporteInterestadual == 1 &&
           Sql(Q_CategoriaExcecaoUfCfop_SQL, {{"UF", UfDestinatario}, {"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada().toLongLong()}})
                   .Value()
                   .isValid();
}

// The grid's check has no prefix. confereCfopGravacao runs the same rule with the document's
// number in front, so the grid and the save judge an item alike.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ValidaCFOPOperacao() { validaCfopItem(QString()); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaCfopItem(const QString& prefixo) {
    // Both CFOPs come from the current row, so the caller must have placed RxMemoryData on the
    // item to check.
    auto& d = *RxMemoryData;
    purchase::validaCfopOperacao(prefixo, EspecieDocumentoXML == QLatin1String("CTe"), CfopNumero(Campo(d, "CfopDe").AsString()),
                                 CfopNumero(Campo(d, "CfopPara").AsString()), UF, UfDestinatario, vPermiteTrasporteInterestadual == 1,
                                 SeqCategoriaEntrada().toDouble(), true);
}

// With the exception sent as 1, the query drops its state comparison and accepts any entry nature
// with this code. With 0, the nature must also match the supplier's direction.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cfopDoEstado(const QString& cfop) {
    return consultaValor(Q_CfopEstadoV3_SQL,
                         {{"CNPJ", CNPJEmitente}, {"CODIGO_EMPRESA", CodigoEmpresa}, {"EXCECAO", excecaoInterestadual() ? 1 : 0}, {"CFOP", cfop}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaValidate(Field& f) {
    // The V2 handler runs before the early returns, so its part is done even when no rates are
    // looked up.
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaValidate(f);
    if (!Confere || f.AsString().isEmpty()) return;
    Sql consulta(Q_AliquotasPisCofinsV3_SQL, {{"CODIGO", f.AsString()}});
    Query& q = consulta.Open();
    if (q.Eof()) return;
    // A taxed situation without rates keeps the item's; any other without rates is 0.
    const bool tributada = q.FieldByName(QStringLiteral("codigo_tipo_tributacao")).AsInteger() == 1;
    auto& d = *RxMemoryData;
    const Decimal valorLiquido = Campo(d, "ProdutoValorLiquido").AsDecimal();
    // A registered rate of 1.65 is written to the row. A null rate leaves the row's own when the
    // kind of taxation is 1, and writes 0 for any other kind.
    auto aplica = [&](const char* coluna, const char* aliquota, const char* base) {
        const QVariant v = q.FieldByName(QString::fromLatin1(coluna)).Value();
        if (v.isNull() && tributada) return;
        const Decimal taxa = v.isNull() ? Decimal() : Decimal::fromVariant(v);
        Campo(d, aliquota).SetAsDecimal(taxa);
        // The net value becomes the base only where the base is 0 and the rate is positive, so a
        // base the document brought is kept.
        if (Campo(d, base).AsDecimal() == Decimal() && taxa > Decimal()) Campo(d, base).SetAsDecimal(valorLiquido);
    };
    aplica("aliq_pis", "AliquotaPis", "BaseCalculoPIS");
    aplica("aliq_cofins", "AliquotaCofins", "BaseCalculoCofins");
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataCofinsParaChange(Field& f) {
    TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::RxMemoryDataCofinsParaChange(f);
    // Without the permission the two rate columns keep the editing state they had.
    if (!permiteAlterarAliqPISCOFINS) return;
    auto& g = *cxGrid1DBBandedTableView1;
    for (const char* c : {"AliquotaPis", "AliquotaCofins"}) g.SetColumnEditing(g.ColumnIndex(QString::fromLatin1(c)), true);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate(Field& f) {
    auto& d = *RxMemoryData;
    // Emptying the number drops the link as well; otherwise the row would still point to the
    // remittance it named before.
    if (f.IsNull() || f.AsString().trimmed().isEmpty()) {
        Campo(d, "SequencialNotaSaida").Clear();
        return;
    }
    // The item's material is part of the search, so the same note number can pass on one row and
    // be refused on another.
    const QVariant sequencial = Sql(Q_NotaRemessaV3_SQL, {{"CODIGO_FORNECEDOR", codigo_fornecedor},
                                                          {"NOTA_REMESSA", f.AsInteger()},
                                                          {"MATERIAL", Campo(d, "ProdutoPara").AsString()}})
                                    .Value();
    if (sequencial.isValid() && !sequencial.isNull()) {
        Campo(d, "SequencialNotaSaida").SetValue(sequencial);
        return;
    }
    // The link is cleared before the message, so a refused number cannot leave the previous
    // remittance attached to the row.
    Campo(d, "SequencialNotaSaida").Clear();
    platform::ui::MessageBox(QStringLiteral("Nota Remessa inválido ou não localizada."), QStringLiteral("Nota Remessa"),
                             platform::ui::MB_OK | platform::ui::MB_ICONINFORMATION);
    rtl::Abort();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExibeColunaNotaRemessa() {
    auto& g = *cxGrid1DBBandedTableView1;
    // The flag that shows the column also makes confereLinhaGravacao demand the link at the save,
    // so the clerk can see what has to be filled.
    g.SetColumnVisible(g.ColumnIndex(QStringLiteral("NotaRemessa")), vRealizaApontamentoRetornoNotaRemessa == 1);
}

// The number becomes whole-number text, so 100 is searched as "100" and never as "0100". Codes
// with leading zeros or letters need the text overload.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AlmoxarifadoPermitido(double almoxarifado, double material) {
    return AlmoxarifadoPermitido(almoxarifado, QString::number(qint64(material)));
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AlmoxarifadoPermitido(double almoxarifado, const QString& codigoMaterial) {
    // One stock row joining material and warehouse is enough to allow the pair; its quantity is
    // not looked at.
    if (Sql(Q_EstoqueAlmoxarifadoV3_SQL, {{"ALMOXARIFADO", qint64(almoxarifado)}, {"MATERIAL", codigoMaterial}}).Value().isValid()) return true;
    const QString texto = QStringLiteral("ATENÇÃO: O almoxarifado ") + QString::number(qint64(almoxarifado)) +
                          QStringLiteral(" não está permitido para o material/produto ") + codigoMaterial +
                          QStringLiteral("!\r\nVerifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos.");
    // An unattended import gets the refusal as an exception carrying the text. With a clerk the
    // text is shown and false is returned, so the caller must stop by itself.
    if (velmo::ImportacaoXMLEmAndamento) throw rtl::Exception(texto);
    platform::ui::MessageDlg(texto, platform::ui::MsgDlgType::mtInformation, platform::ui::mbOK);
    return false;
}

}  // namespace purchase
