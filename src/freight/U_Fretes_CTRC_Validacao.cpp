// The checks and completions every freight bill passes just before its row is posted, in their
// order; the first refusal shows its message on the detail's page of the field, focused, and
// abandons the save (the row stays in edit). What steps 1, 5, 6 and 7 set stays in the row.
#include "frame/U_VELMO.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe.h"
#include "freight/U_Fretes_CTRC_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace freight {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Sql;

namespace {

// The refusal of a field: its page shown, the message, the focus on it, the silent abort.
[[noreturn]] void recusaCampo(const char* texto, const char* coluna, MsgDlgType tipo = MsgDlgType::mtInformation) {
    QWidget* campo = F_Fretes_CTRC_Detalhe.Assigned() ? F_Fretes_CTRC_Detalhe->MostraCampo(QString::fromLatin1(coluna)) : nullptr;
    Recusa(QString::fromUtf8(texto), tipo, campo);
}

bool vazio(const Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty(); }
bool vazioOuZero(const Field& f) { return vazio(f) || f.AsDecimal().sign() == 0; }

bool continua(const char* pergunta) {
    return MessageDlg(QString::fromUtf8(pergunta), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes;
}

}  // namespace

void TF_Fretes_CTRC::Q_FretesBeforePost(DataSet& d) {
    auto campo = [&d](const char* n) -> Field& { return d.FieldByName(QString::fromLatin1(n)); };
    const bool cte = Parametro("UTILIZA_CTE") == 1;

    // 1.
    if (campo("DATA_RETORNO").IsNull()) campo("DATA_RETORNO").SetValue(campo("DATA_EMISSAO").Value());
    // 2. and 3.
    if (vazio(campo("NUMERO_CTRC"))) recusaCampo("É necessário Informar o número CTRC!", "NUMERO_CTRC");
    if (campo("DATA_EMISSAO").IsNull()) recusaCampo("É necessário Informar a data de Emissão!", "DATA_EMISSAO");
    // 4. Only for a company that issues CT-e.
    if (cte) {
        if (vazio(campo("ID_CIDADE_COLETA"))) recusaCampo("É necessário Informar o Local de Coleta!", "ID_CIDADE_COLETA");
        if (vazio(campo("TOTAL_FATURA"))) recusaCampo("É necessário Informar o Valor da Fatura!", "TOTAL_FATURA");
        if (vazio(campo("ID_CIDADE_ENTREGA"))) recusaCampo("É necessário Informar o Local da Entrega!", "ID_CIDADE_ENTREGA");
        if (vazio(campo("ID_ENTIDADE_REMETENTE"))) recusaCampo("É necessário Informar dados do Remetente!", "ID_ENTIDADE_REMETENTE");
        if (vazio(campo("ID_ENTIDADE_DESTINATARIO")))
            recusaCampo("É necessário Informar dados do Destinatário!", "ID_ENTIDADE_DESTINATARIO");
        if (vazio(campo("SITUACAO_TRIBUTACAO_ICMS")))
            recusaCampo("É necessário Informar a Situação Tributária do ICMS!", "SITUACAO_TRIBUTACAO_ICMS");
        Sql situacao(Q_SituacaoTributaria_SQL, {{"CODIGO", campo("SITUACAO_TRIBUTACAO_ICMS").Value()}});
        auto& st = situacao.Open();
        const bool existe = !st.IsEmpty();
        if (existe && st.FieldByName(QStringLiteral("CODIGO_TIPO_REDUCAO")).AsInteger() != 0 && vazioOuZero(campo("ALIQUOTA_REDUCAO")))
            recusaCampo("É necessário informar o campo Alíquota de Redução!", "ALIQUOTA_REDUCAO");
        if (vazio(campo("CODIGO_NATUREZA_OPERACAO"))) recusaCampo("É necessário Informar o CFOP.", "CODIGO_NATUREZA_OPERACAO");
        if (vazio(campo("QUEMPAGA"))) recusaCampo("É necessário Informar o campo Quem Paga do Frete!", "QUEMPAGA");
        if (vazio(campo("CODIGO_VEICULO"))) recusaCampo("É necessário Informar o campo Código Veículo!", "CODIGO_VEICULO");
        if (!existe) recusaCampo("Situação Tributária ICMS inexistente !", "SITUACAO_TRIBUTACAO_ICMS", MsgDlgType::mtError);
    }
    // 5. to 7.
    campo("OBSERVACAO").SetValue(campo("OBSERVACAO").IsNull() ? QVariant() : QVariant(campo("OBSERVACAO").AsString().toUpper()));
    campo("CODIGO_EMPRESA").SetValue(Empresa());
    if (d.State() != platform::db::DataSetState::Insert) {
        campo("USUARIO_ALTERACAO").SetValue(velmo::RetornaUsuario());
        campo("ALTERADO").SetValue(1);
    }
    // 8.
    if (vazioOuZero(campo("ID_ENTIDADE_REMETENTE")))
        recusaCampo("O campo Entidade do Remetente não foi informado!", "ID_ENTIDADE_REMETENTE");
    if (vazioOuZero(campo("ID_ENTIDADE_DESTINATARIO")))
        recusaCampo("O campo Entidade do Destinatário não foi informado!", "ID_ENTIDADE_DESTINATARIO");
    if (vazioOuZero(campo("ID_NATUREZA_CARGA"))) recusaCampo("O campo Natureza Carga não foi informado!", "ID_NATUREZA_CARGA");
    if (vazioOuZero(campo("ID_CIDADE_COLETA"))) recusaCampo("O campo Local de Coleta não foi informado!", "ID_CIDADE_COLETA");
    if (vazioOuZero(campo("ID_CIDADE_ENTREGA"))) recusaCampo("O campo Local de Entrega não foi informado!", "ID_CIDADE_ENTREGA");
    if (vazio(campo("CODIGO_NATUREZA_OPERACAO"))) recusaCampo("O campo CFOP não foi informado!", "CODIGO_NATUREZA_OPERACAO");
    // 9. An outgoing CFOP.
    if (Sql(Q_NaturezaOperacaoSaida_SQL, {{"CFOP", campo("CODIGO_NATUREZA_OPERACAO").AsString().trimmed()}}).Open().IsEmpty())
        recusaCampo("Natureza de Operação inexistente !", "CODIGO_NATUREZA_OPERACAO", MsgDlgType::mtError);
    // 10. The carrier trip of the same driver and plate.
    if (!vazio(campo("ID_VIAGEM_TRANSPORTADORA")) &&
        Sql(Q_ViagemTransportadora_SQL, {{"VIAGEM", campo("ID_VIAGEM_TRANSPORTADORA").Value()},
                                         {"MOTORISTA", campo("CODIGO_MOTORISTA").Value()},
                                         {"PLACA", campo("PLACA").Value()}})
            .Open()
            .IsEmpty() &&
        !continua("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "))
        rtl::Abort();
    // 11. A registered vehicle needs its RNTRC for a CT-e.
    if (!vazio(campo("CODIGO_VEICULO")) && cte) {
        Sql veiculo(Q_RntrcVeiculo_SQL, {{"VEICULO", campo("CODIGO_VEICULO").Value()}});
        auto& v = veiculo.Open();
        if (!v.IsEmpty() && vazio(v.FieldByName(QStringLiteral("RNTRC"))))
            Recusa(QStringLiteral("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!"),
                   MsgDlgType::mtError);
    }
    // 12. Register 70 of the Sintegra file wants the transported note.
    Sql categoria(Q_Registro70_SQL, {{"EMPRESA", Empresa()}});
    auto& r70 = categoria.Open();
    const bool notaCompleta = !vazio(campo("SERIE_NF_TRANSPORTADA")) && !campo("EMISSAO_NF_TRANSPORTADA").IsNull() &&
                              !campo("TOTAL_NF_TRANSPORTADA").IsNull() && !vazio(campo("MODELO_NF_TRANSPORTADA"));
    if (!r70.IsEmpty() && r70.FieldByName(QStringLiteral("REGISTRO_70")).AsInteger() == 1 && !notaCompleta &&
        !continua("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o "
                  "arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas "
                  "informações são necessárias para geração do Sintegra. Deseja Continuar? "))
        rtl::Abort();
    // 13. The row is posted.
}

}  // namespace freight
