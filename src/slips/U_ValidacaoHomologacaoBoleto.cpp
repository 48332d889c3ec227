/*
 * Builds one text from 58 slip settings and, by the approval mark of the account and collection
 * kind, either stores it enciphered or compares it with the stored one.
 * ValidaChaveHomologacaoBoleto drives the rest: it empties the divergence rows, loads the approval
 * row into the shared HomologacaoBoletoAtual, composes the text, then writes or compares. The
 * writing functions take their ids from that shared record, not from parameters, so it must be
 * loaded before they run. The position of an item is what links the text, its label and the stored
 * key.
 */
#include "slips/U_ValidacaoHomologacaoBoleto.h"

#include "slips/CampoOpcional.h"

#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/db/SqlCatalog.h"
#include "platform/ui/Dialogs.h"

namespace slips {

using platform::db::DataSet;
using platform::db::Sql;

// One record for the whole process, with no lock, so checks must run one at a time.
// ValidaChaveHomologacaoBoleto leaves it at its defaults however it ends.
THomologacaoBoleto HomologacaoBoletoAtual;

// The ordering makes the single row repeatable: if a pair of account and kind has several, the
// lowest id is used.
const char CarregaHomologacaoBoleto_SQL[] =
    "select id_homologacao_boleto, homologado, chave_boleto, data_chave_boleto, usuario_chave_boleto, versao_chave_boleto,\n"
    "       id_especie_cobranca, sequencial_conta_corrente\n"
    "  from velmo_fin.homologacao_boleto\n"
    " where id_especie_cobranca = :id_especie_cobranca and sequencial_conta_corrente = :sequencial_conta_corrente\n"
    " order by id_homologacao_boleto limit 1";
// There is no filter because the rows are the session's own; on a table shared between sessions
// this would remove the results of others.
const char LimpaDivergenciaHomologacao_SQL[] = "delete from velmo_fin.divergencia_homologacao_boleto";
const char ExisteDivergenciaHomologacao_SQL[] = "select count(1) qtde from velmo_fin.divergencia_homologacao_boleto";
// homologado changes only when :zera_homologado is 1; otherwise the column is written back with
// its own value.
const char GravaChaveHomologacaoBoleto_SQL[] =
    "update velmo_fin.homologacao_boleto\n"
    "   set chave_boleto = :chave_boleto, data_chave_boleto = CAST(:data AS timestamp), usuario_chave_boleto = :usuario,\n"
    "       versao_chave_boleto = CAST(:versao AS integer),\n"
    "       homologado = CASE WHEN CAST(:zera_homologado AS integer) = 1 THEN 0 ELSE homologado END\n"
    " where id_homologacao_boleto = :id_homologacao_boleto";
const char GravaHistoricoHomologacao_SQL[] =
    "insert into velmo_fin.historico_homologacao (id_historico_homologacao, sequencial_conta_corrente, id_especie_cobranca, tipo,\n"
    "       sequencial_titulo_receber, usuario, data)\n"
    "values (nextval('velmo_fin.sq_historico_homologacao'), :conta, :especie, 'B', :titulo, :usuario, CAST(:data AS timestamp))";
const char GravaDivergenciaHomologacao_SQL[] =
    "insert into velmo_fin.divergencia_homologacao_boleto (sequencial_conta_corrente, id_especie_cobranca,\n"
    "       sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo)\n"
    "values (:conta, :especie, :titulo, :campo, :antigo, :novo)";
// One catalogue line per statement, so a statement added above needs its line here as well.
VELMO_SQL_CATALOG(ValidacaoHomologacaoBoleto, CarregaHomologacaoBoleto_SQL);
VELMO_SQL_CATALOG(ValidacaoHomologacaoBoleto, LimpaDivergenciaHomologacao_SQL);
VELMO_SQL_CATALOG(ValidacaoHomologacaoBoleto, ExisteDivergenciaHomologacao_SQL);
VELMO_SQL_CATALOG(ValidacaoHomologacaoBoleto, GravaChaveHomologacaoBoleto_SQL);
VELMO_SQL_CATALOG(ValidacaoHomologacaoBoleto, GravaHistoricoHomologacao_SQL);
VELMO_SQL_CATALOG(ValidacaoHomologacaoBoleto, GravaDivergenciaHomologacao_SQL);

namespace homologacao {

// Items 0 to 40 and 44, 45, 53 to 57 come from the slip row.
const char* const kColunasBoleto[] = {
    "NUMERO_DOCUMENTO_BOLETO", "IMPRESSAO_VENCIMENTO_FAT", "COMPLEMENTO_CEDENTE", "VALOR_MINIMO_BOLETO",
    "NAO_EMITE_BOLETO_FATURAMENTO", "TAXA_ADICIONAL", "PERCENTUAL_MORA_DIARIA", "LOCAL_PAGAMENTO", "CARTEIRA",
    "CARTEIRA_IMPRESSAO", "ESPECIE_BOLETO", "NOME_CEDENTE", "IMPRIME_ENDERECO_CEDENTE", "ENDERECO_CEDENTE",
    "IMPRIME_SACADOR_AVALISTA", "USO_BANCO_COBRANCA", "IMPRIME_DIGITO_VERIFICADOR", "NOSSO_NUMERO_REGRA_PADRAO",
    "ACEITE_COBRANCA", "CODIGO_CEDENTE_FORMATADO", "CODIGO_CEDENTE", "DIGITO_CEDENTE", "CODIGO_EMPRESA_BANCO",
    "IDENTIFICACAO_EMPRESA_COBRANCA", "SEQ_CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT",
    "TIPO_CONTA", "MULTA", "TIPO_IDENTIFICADOR_BOLETO", "COBRANCA_REGISTRADA", "TIPO_COBRANCA_CARTEIRA", "CIP",
    "BOLETO_RESPONSABILIDADE", "DIAS_PROTESTO", "CODIGO_CONVENIO_PAGAMENTO", "LINHA_DIGITAVEL_RECIB_PAGADOR",
    "OPERACAO_DAYCOVAL", "CODIGO_CEDENTE_DAYCOVAL", "DIGITO_CEDENTE_DAYCOVAL", "NOME_BENEFICIARIO",
};
// These close the text as items 53 to 57, after the values that do not come from the slip row.
const char* const kColunasFaixa[] = {"NOSSO_NUMERO_INI", "NOSSO_NUMERO_FIM", "PREFIXO_BOLETO", "QUANTIDADE_RESTA_MSG",
                                     "FLAG_MENSAGEM"};

// Lets a NULL and an empty text be tested as one case, while "0" stays "0".
QString ouVazio(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace homologacao

// The index of a label is the index of its item in the text: label 8, "Carteira", names
// kColunasBoleto[8], CARTEIRA. Adding, removing or moving a label needs the same change in
// MontaChaveHomologacaoBoleto, or divergences are reported under the wrong name.
const QStringList& CamposHomologacao() {
    // Built at the first call and kept, so the returned reference stays valid for later callers.
    static const QStringList campos = {
        QStringLiteral("Número Documento"), QStringLiteral("Impressão Vencimento"), QStringLiteral("Complemento Cedente"),
        QStringLiteral("Valor Mínimo Boleto"), QStringLiteral("Não Imprimir/Enviar Boleto no Faturamento"),
        QStringLiteral("Taxa Adicional"), QStringLiteral("Mora Diária"), QStringLiteral("Local Pagamento"),
        QStringLiteral("Carteira"), QStringLiteral("Carteira Boleto"), QStringLiteral("Espécie Boleto"),
        QStringLiteral("Nome Cedente"), QStringLiteral("Imprime Endereço Cedente"), QStringLiteral("Endereço Cedente"),
        QStringLiteral("Imprime Sacador Avalista"), QStringLiteral("Uso Banco"), QStringLiteral("Imprime Dígito Verificador"),
        QStringLiteral("Seguir Regra Padrão para o Nosso Número"), QStringLiteral("Aceite"),
        QStringLiteral("Código Cedente Formatado"), QStringLiteral("Código Cedente"), QStringLiteral("Dígito Cedente"),
        QStringLiteral("Código Empresa Banco"), QStringLiteral("Identificação Empresa"),
        QStringLiteral("Sequencial Conta Corrente Default"), QStringLiteral("Conta Corrente Default"),
        QStringLiteral("Dígito Conta Corrente Default"), QStringLiteral("Tipo Conta"), QStringLiteral("Multa"),
        QStringLiteral("Tipo Identificador Boleto"), QStringLiteral("Cobrança Registrada"), QStringLiteral("Tipo Cobrança"),
        QStringLiteral("CIP"), QStringLiteral("Responsabilidade Boleto"), QStringLiteral("Dias Protesto"),
        QStringLiteral("Convênio Pagamento"), QStringLiteral("Imprime Linha Digitável no Recibo do Pagador"),
        QStringLiteral("Operação DAYCOVAL"), QStringLiteral("Código Cedente DAYCOVAL"), QStringLiteral("Dígito Cedente DAYCOVAL"),
        QStringLiteral("Nome Beneficiário"), QStringLiteral("Imprime Comprovante Entrega"), QStringLiteral("Observação"),
        QStringLiteral("Posto Agência"), QStringLiteral("Conta Correspondente"), QStringLiteral("Banco Correspondente"),
        QStringLiteral("Agencia Default"), QStringLiteral("Dígito Agência Default"), QStringLiteral("Agência Correspondente"),
        QStringLiteral("Dígito Agência Correspondente"), QStringLiteral("Conta Correspondente"),
        QStringLiteral("Dígito Conta Correspondente"), QStringLiteral("Desconto Abatimento Boleto"),
        QStringLiteral("Início Faixa"), QStringLiteral("Fim Faixa"), QStringLiteral("Prefixo/Código Convenio"),
        QStringLiteral("Quantidade para Aviso"), QStringLiteral("Exibir Aviso de Término da Faixa"),
    };
    return campos;
}

// Puts the settings in a fixed order and joins them with "|". That order is the format of the keys
// already stored: if an item moves, approved accounts show divergences although no setting
// changed. An item is added even when its text is empty, so the ones after it keep their
// positions.
QString MontaChaveHomologacaoBoleto(DataSet& boleto, DataSet* financeiro, DataSet* parametros, const QString& observacao,
                                    const QString& postoAgencia, const QString& dadosAgencia) {
    QStringList itens;
    for (const char* c : homologacao::kColunasBoleto) itens << TextoOpcional(&boleto, c);
    // dadosAgencia is one string here but fills items 46 to 51, so it must hold exactly five "|".
    // The total is then 41 slip columns + 3 + 2 + 6 + 1 + 5 range columns = 58.
    itens << TextoOpcional(financeiro, "IMPRIME_COMPROVANTE_ENTREGA") << observacao << postoAgencia
          << TextoOpcional(&boleto, "SEQ_CONTA_CORRESPONDENTE") << TextoOpcional(&boleto, "BANCO_CORRESPONDENTE")
          << dadosAgencia << TextoOpcional(parametros, "DESCONTO_ABATIMENTO_BOLETO");
    for (const char* c : homologacao::kColunasFaixa) itens << TextoOpcional(&boleto, c);
    return itens.join(u'|');
}

// Assigning a fresh record resets every field together, so no id of one title can reach the writes
// of the next.
void LimpaHomologacaoBoleto() { HomologacaoBoletoAtual = THomologacaoBoleto(); }

void LimpaDivergenciaHomologacao() { Sql(QString::fromUtf8(LimpaDivergenciaHomologacao_SQL)).Exec(); }

// Counts whatever the table holds, so the answer belongs to the last check that emptied it first.
bool ExisteDivergenciaHomologacao() {
    return Sql(QString::fromUtf8(ExisteDivergenciaHomologacao_SQL)).Value().toLongLong() > 0;
}

// Expects h to be HomologacaoBoletoAtual, because the reset at the top works on the shared record.
// When no row matches, h stays as the reset left it, and its id of 0 tells the caller that the
// pair has no approval row. The title's id is not loaded here; the caller sets it afterwards.
void CarregaHomologacaoBoleto(THomologacaoBoleto& h, const QVariant& conta, const QVariant& especie) {
    LimpaHomologacaoBoleto();
    Sql s(QString::fromUtf8(CarregaHomologacaoBoleto_SQL));
    auto& q = s.Bind("id_especie_cobranca", especie).Bind("sequencial_conta_corrente", conta).Open();
    if (q.IsEmpty()) return;
    const auto f = [&q](const char* n) -> platform::db::Field& { return q.FieldByName(QString::fromLatin1(n)); };
    h.Id_homologacao_boleto = f("ID_HOMOLOGACAO_BOLETO").AsFloat();
    // NULL is kept as an invalid QVariant, so "not yet marked" stays distinct from "0".
    h.Homologado = f("HOMOLOGADO").IsNull() ? QVariant() : QVariant(f("HOMOLOGADO").AsString());
    h.Chave_boleto = f("CHAVE_BOLETO").AsString();
    h.Data_chave_boleto = f("DATA_CHAVE_BOLETO").AsString();
    h.Usuario_chave_boleto = f("USUARIO_CHAVE_BOLETO").AsString();
    h.Versao_chave_boleto = f("VERSAO_CHAVE_BOLETO").AsString();
    h.Id_especie_cobranca = f("ID_ESPECIE_COBRANCA").AsFloat();
    h.sequencial_conta_corrente = f("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
}

// Writes one row for one changed setting. Account, kind and title come from the shared record,
// which must already be loaded and have its title set.
void GravaDivergenciaHomologacao(const QString& campo, const QString& antigo, const QString& novo) {
    const THomologacaoBoleto& h = HomologacaoBoletoAtual;
    Sql(QString::fromUtf8(GravaDivergenciaHomologacao_SQL))
        .Bind("conta", qint64(h.sequencial_conta_corrente))
        .Bind("especie", qint64(h.Id_especie_cobranca))
        .Bind("titulo", qint64(h.Sequencial_titulo_receber))
        .Bind("campo", campo)
        .Bind("antigo", antigo)
        .Bind("novo", novo)
        .Exec();
}

// Stores the enciphered text on the loaded approval row and adds a history row for the title that
// used it. Each later slip under review overwrites the key, so the row holds the latest
// configuration while the history gains a row per call.
void GravaChaveHomologacaoBoleto(const QString& novaChave) {
    const THomologacaoBoleto& h = HomologacaoBoletoAtual;
    // Read once, so the approval row and the history row carry the same moment.
    const QDateTime agora = velmo::RetornaDataServidor();
    const QString usuario = velmo::RetornaUsuario();
    bool numero = false;
    int versao = h.Versao_chave_boleto.toInt(&numero);
    // An empty or non-numeric version fails the conversion and is stored as 1.
    if (!numero) versao = 1;
    // A row not yet marked binds 1 and becomes 0, under review. A row already at "0" binds 0 and
    // keeps its mark.
    const bool vazio = homologacao::ouVazio(h.Homologado).isEmpty();
    Sql(QString::fromUtf8(GravaChaveHomologacaoBoleto_SQL))
        .Bind("chave_boleto", novaChave)
        .Bind("data", agora)
        .Bind("usuario", usuario)
        .Bind("versao", versao)
        .Bind("zera_homologado", vazio ? 1 : 0)
        .Bind("id_homologacao_boleto", qint64(h.Id_homologacao_boleto))
        .Exec();
    // Runs after the update, so an update that raises leaves no history row.
    Sql(QString::fromUtf8(GravaHistoricoHomologacao_SQL))
        .Bind("conta", qint64(h.sequencial_conta_corrente))
        .Bind("especie", qint64(h.Id_especie_cobranca))
        .Bind("titulo", qint64(h.Sequencial_titulo_receber))
        .Bind("usuario", usuario)
        .Bind("data", agora)
        .Exec();
}

// Compares by position and writes one row per difference. If item 34 goes from "5" to "10", the
// row reads "Dias Protesto", "5", "10"; equal items write nothing.
void ComparaCamposHomologacao(const QStringList& armazenados, const QStringList& atuais) {
    // With different counts a position no longer names the same setting on both sides, so a single
    // row with the two counts replaces the comparison. The counts are written less one: 58 items
    // appear as 57.
    if (armazenados.size() != atuais.size()) {
        GravaDivergenciaHomologacao(QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE"),
                                    QString::number(armazenados.size() - 1), QString::number(atuais.size() - 1));
        platform::ui::MessageBox(QStringLiteral("Houve Alteração na quantidade de registro que compõem a chave de homologação!"),
                                 QStringLiteral(".:: Erro ::."), platform::ui::MB_OK | platform::ui::MB_ICONWARNING);
        return;
    }
    const QStringList& campos = CamposHomologacao();
    // Both lists have the same size here, so the bound on armazenados also covers atuais. Items
    // beyond the last label are not compared.
    for (int i = 0; i < campos.size() && i < armazenados.size(); ++i)
        if (armazenados[i] != atuais[i]) GravaDivergenciaHomologacao(campos[i], armazenados[i], atuais[i]);
}

// Deciphers the stored key and splits both texts into items. Only version "1" is compared, the one
// layout composed here; for another version no divergence is written.
void ComparaChaveHomologacaoBoleto(const QString& chaveAtual) {
    // An empty stored key is not deciphered. It gives a list without items, which a filled current
    // text then meets as a difference in count.
    const QString guardada = HomologacaoBoletoAtual.Chave_boleto.isEmpty()
                                 ? QString()
                                 : velmo::CriptografaTexto(QStringLiteral("D"), HomologacaoBoletoAtual.Chave_boleto, QString());
    // An empty text holds no item.
    const auto itens = [](const QString& t) { return t.isEmpty() ? QStringList() : velmo::SeparaTexto(t, QStringLiteral("|")); };
    if (HomologacaoBoletoAtual.Versao_chave_boleto == QLatin1String("1")) ComparaCamposHomologacao(itens(guardada), itens(chaveAtual));
}

// Runs one check for the slip's current row. The database work has a fixed order: divergences
// emptied, approval row loaded, title set, and only then the key written or compared.
void ValidaChaveHomologacaoBoleto(const FonteHomologacaoBoleto& fonte) {
    QString novaChave;
    DataSet* boleto = fonte.Boleto;
    // Without an open slip row the database is not touched; only the shared record is reset.
    if (!boleto || !boleto->Active() || boleto->IsEmpty()) {
        LimpaHomologacaoBoleto();
        return;
    }
    try {
        // Comes before the approval row is looked up, so a pair without one also ends with no
        // divergences from an earlier check.
        LimpaDivergenciaHomologacao();
        LimpaHomologacaoBoleto();
        // The correspondent account, when the slip has one, takes the place of the default account
        // in finding the approval row.
        const platform::db::Field& correspondente = boleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE"));
        const QVariant conta = correspondente.IsNull() ? boleto->FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value()
                                                       : correspondente.Value();
        CarregaHomologacaoBoleto(HomologacaoBoletoAtual, conta, boleto->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value());
        // No approval row for this account and kind: the slip goes on with nothing stored or
        // compared.
        if (HomologacaoBoletoAtual.Id_homologacao_boleto == 0) {
            LimpaHomologacaoBoleto();
            return;
        }
        THomologacaoBoleto& h = HomologacaoBoletoAtual;
        // Must follow the load, which resets the shared record and would clear the title.
        h.Sequencial_titulo_receber = boleto->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat();
        // A row that has no version yet counts as version 1, so that a text is composed for it and
        // GravaChaveHomologacaoBoleto stores 1.
        if (h.Versao_chave_boleto.isEmpty() || h.Versao_chave_boleto == QLatin1String("0")) h.Versao_chave_boleto = QStringLiteral("1");
        QString configuracao;
        if (h.Versao_chave_boleto == QLatin1String("1"))
            configuracao = MontaChaveHomologacaoBoleto(*boleto, fonte.ParametrosFinanceiro, fonte.Parametros, fonte.ObservacaoBoleto,
                                                       fonte.PostoAgencia, fonte.DadosAgenciaBoleto);
        if (!configuracao.isEmpty()) novaChave = velmo::CriptografaTexto(QStringLiteral("E"), configuracao, QString());
        const QString homologado = homologacao::ouVazio(h.Homologado);
        // "0" and not yet marked both mean under review; any other mark counts as approved and
        // leads to the comparison.
        if (homologado == QLatin1String("0") || homologado.isEmpty()) {
            GravaChaveHomologacaoBoleto(novaChave);
            // The caller's flag limits the warning to one per run. Without a flag it shows for
            // every slip, and since the key is written first, a failed write shows no warning and
            // leaves the flag as it was.
            bool* const exibido = fonte.AvisoHomologacaoExibido;
            if (!exibido || !*exibido)
                platform::ui::MessageBox(QStringLiteral("ATENÇÃO! Conta Corrente em Homologação!"), QStringLiteral(".:: Advertência ::."),
                                     platform::ui::MB_OK | platform::ui::MB_ICONWARNING);
            if (exibido) *exibido = true;
        } else {
            // Takes the plain text, not novaChave: the comparison is made on deciphered items, so
            // each changed setting can be named.
            ComparaChaveHomologacaoBoleto(configuracao);
        }
        LimpaHomologacaoBoleto();
    } catch (...) {
        // The shared record is reset on failure too, then the error goes on to the caller.
        LimpaHomologacaoBoleto();
        throw;
    }
}

}  // namespace slips
