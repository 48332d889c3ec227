// The instruction screen opened by the goods-return wizard: the instruction follows the kind of
// return and the species' collection, the complement is an amount of the return, every written
// row is linked to the return, and an integral return's instructed total is checked at closing.
#include "frame/U_Marcadores.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_DevolucaoMercadoria.h"
#include "invoicing/U_DevolucaoPedido.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Instrucao_Titulo.h"
#include "receivables/U_Instrucao_Titulo_SQL.h"

namespace receivables {

using invoicing::TipoRetorno;
using platform::db::Sql;
using namespace platform::ui;

namespace instrucao_devolucao {

invoicing::TF_DevolucaoMercadoria& telaDevolucao() {
    if (!invoicing::F_DevolucaoMercadoria)
        throw rtl::Exception(QStringLiteral("A tela de devolução de mercadoria não está aberta."));
    return *invoicing::F_DevolucaoMercadoria;
}

// A total of the returned items (every row carries the totals of the whole return).
rtl::Decimal totalDevolucao(const char* campo) {
    platform::db::DataSet* itens = telaDevolucao().Q_WorkItemPedido;
    if (!itens || !itens->Active() || itens->IsEmpty()) return rtl::Decimal();
    return itens->FieldByName(QString::fromLatin1(campo)).AsDecimal();
}

QString composicao() {
    platform::db::DataSet* r = telaDevolucao().Q_Representante;
    if (!r || !r->Active() || r->IsEmpty()) return QString();
    return r->FieldByName(QStringLiteral("COMPOSICAO")).AsString().trimmed();
}

// The general number format: every digit, decimal comma, no thousands separator.
QString geral(const rtl::Decimal& v) { return rtl::FloatToStr(v); }

platform::db::Database& conexao() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }


}  // namespace instrucao_devolucao
using namespace instrucao_devolucao;

rtl::Decimal TF_Instrucao_Titulo::Truncar(const rtl::Decimal& Valor) {
    const auto inteiro = [](const rtl::Decimal& v) { return v.round(0, rtl::Rounding::Truncate); };
    const rtl::Decimal f = Valor - inteiro(Valor);
    const rtl::Decimal a = f * rtl::Decimal(100) + rtl::Decimal::fromString(u"0.0001");
    const rtl::Decimal centavos = inteiro(a);
    const rtl::Decimal d = inteiro(rtl::Decimal(10) * (a - centavos));
    rtl::Decimal r = (Valor - f) + centavos.divide(rtl::Decimal(100), 2);
    if (rtl::Decimal::compare(d, rtl::Decimal(5)) >= 0) r = r + rtl::Decimal::fromString(u"0.01");
    return r.round(2, rtl::Rounding::Truncate);
}

void TF_Instrucao_Titulo::escolheInstrucaoDevolucao(bool cobrancaEletronica) {
    const auto& t = telaDevolucao();
    const auto k = TipoRetorno(t.tipo_retorno);
    const auto por = [cobrancaEletronica](const char* com, const char* sem) { return QString::fromLatin1(cobrancaEletronica ? com : sem); };
    QString coluna;
    if (k == TipoRetorno::Classificacao || (k == TipoRetorno::Devolucao && t.quebra_peso))
        coluna = por("CLASSIFICACAO_COM_ENVIO", "CLASSIFICACAO_SEM_ENVIO");
    else if (k == TipoRetorno::Devolucao || k == TipoRetorno::Refaturamento) {
        if (t.extensao == 0) coluna = por("CODIGO_INSTRUCAO_PARCIAL", "INSTRUCAO_PARCIAL_DEPOSITO");
        else if (t.extensao == 1) coluna = por("CODIGO_INSTRUCAO_INTEGRAL", "INSTRUCAO_INTEGRAL_DEPOSITO");
    } else if (k == TipoRetorno::DevolucaoAbatimentoOutraVenda)
        coluna = por("DEVOLUCAO_OUTRA_VENDA_C_ENVIO", "DEVOLUCAO_OUTRA_VENDA_S_ENVIO");
    if (coluna.isEmpty()) return;
    QVariant codigo;
    if (Q_Parametros_Financeiro->Active() && !Q_Parametros_Financeiro->IsEmpty())
        codigo = Q_Parametros_Financeiro->FieldByName(coluna).Value();
    // Written without the instruction field's exit rule.
    Edit_Instrucao->setText(codigo.isNull() ? QString() : codigo.toString());
    const QVariant descricao = codigo.isNull() ? QVariant()
                                               : velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.INSTRUCAO_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                                          QStringLiteral("CODIGO_INSTRUCAO"), QString(), codigo);
    Lb_Instrucao->SetCaption(descricao.toString());
}

QString TF_Instrucao_Titulo::complementoDevolucao() const {
    const auto& t = telaDevolucao();
    const auto k = TipoRetorno(t.tipo_retorno);
    if (composicao() == QLatin1String("O")) return geral(Truncar(totalDevolucao("DESCONTO_SOBREPRECO")));
    const rtl::Decimal desconto = totalDevolucao("TOTAL_DESCONTO");
    if (t.pedido_agrupado == 1) {
        const rtl::Decimal valor = Q_Titulo->FieldByName(QStringLiteral("VALOR")).AsDecimal();
        const rtl::Decimal abatimento = Q_Titulo->FieldByName(QStringLiteral("ABATIMENTO")).AsDecimal();
        if (rtl::Decimal::compare(valor, abatimento + desconto) < 0) return geral(valor - abatimento);
        return geral(desconto);
    }
    if (t.extensao != 0 || k == TipoRetorno::Bonificacao || k == TipoRetorno::Classificacao) {
        const rtl::Decimal x = totalDevolucao("TOTAL_DESCONTO_2") + totalDevolucao("TOTAL_VALOR_ICMS_ST");
        const rtl::Decimal aberto = Q_Titulo->FieldByName(QStringLiteral("VALOR_ABERTO")).AsDecimal();
        // Two decimals and no thousands separator, so that the slip and the closing check read it.
        if (rtl::Decimal::compare(aberto, x) >= 0) return rtl::FormatFloat(QStringLiteral("0.00"), x);
        return geral(aberto);
    }
    return geral(totalDevolucao("TOTAL_GERAL"));
}

void TF_Instrucao_Titulo::confirmaDevolucao() {
    const qint64 idDevolucao = telaDevolucao().id_devolucao_pedido;
    {
        velmo::CursorAmpulheta ampulheta;
        platform::db::ControlsOff semRepintar(*Q_Instrucao, platform::db::ControlsOff::KeepRecord);
        // Inside the wizard's open transaction this joins it; a failure undoes this confirmation
        // only, and every pending line stays for another try.
        platform::db::EmSavepoint(conexao(), QStringLiteral("instrucao_devolucao"), [&] {
            // Every line in one statement, then every row linked in another.
            QList<long long> confirmados;
            LinhasSimples linhas;
            for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) {
                linhas.junta(*Q_Instrucao);
                confirmados << Q_Instrucao->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
            }
            const std::vector<qint64> chaves = linhas.insere();
            Sql(Q_RelacionaInstrucoes_SQL, {{"id_devolucao_pedido", idDevolucao}, {"chaves", platform::db::ArrayText(chaves)}}).Open();
            velmo::InsereClausulaInNumeros(5, confirmados);
        });
    }
    const QString codigo = Edit_Instrucao->text();
    Atualiza_Dados();
    Edit_Instrucao->setText(codigo);
    b_confirmar->setEnabled(false);
    b_remove->setEnabled(false);
    const QVariant pedido = Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).value();
    sqlDevolucao_ += u'\n' + QString::fromUtf8(Q_ExclusaoConfirmados_SQL);
    Q_Titulo->Close();
    Q_Titulo->SetSql(sqlDevolucao_);
    Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    Q_Titulo->Open();
    MessageDlg(QStringLiteral("Operação confirmada !"), MsgDlgType::mtInformation, mbOK);
}

void TF_Instrucao_Titulo::FormClose(QObject*, CloseAction& action) {
    if (!devolucao || !invoicing::F_DevolucaoMercadoria) return;
    const auto& t = telaDevolucao();
    const auto k = TipoRetorno(t.tipo_retorno);
    if (t.pedido_agrupado != 0 || (k != TipoRetorno::Devolucao && k != TipoRetorno::Refaturamento) || t.extensao != 1 ||
        composicao() == QLatin1String("O"))
        return;
    QVariant codigo;
    if (t.Q_Parametros && t.Q_Parametros->Active() && !t.Q_Parametros->IsEmpty())
        codigo = t.Q_Parametros->FieldByName(QStringLiteral("CODIGO_INSTRUCAO_INTEGRAL")).Value();
    Sql verifica(Q_VerificaInstrucao_SQL, {{"codigo_instrucao_cobranca", codigo}, {"sequencial_pedido", t.sequencial_pedido}});
    const rtl::Decimal soma = verifica.Open().FieldByName(QStringLiteral("VALOR")).AsDecimal();
    const rtl::Decimal total = totalDevolucao("TOTAL_DESCONTO");
    if (rtl::Decimal::compare(soma, total) == 0) return;
    const QString mascara = QStringLiteral("###,###,##0.00");
    const QString pergunta = QStringLiteral("Valor da Instrução (R$ ") + rtl::FormatFloat(mascara, soma) +
                             QStringLiteral(") não confere com o Valor Total da Devolução (R$ ") + rtl::FormatFloat(mascara, total) +
                             QStringLiteral("). Deseja Continuar!");
    if (MessageDlg(pergunta, MsgDlgType::mtInformation, mbYes | mbNo) == mrYes) return;
    // Only what this return wrote goes: earlier instructions of the order's titles stay.
    platform::db::EmSavepoint(conexao(), QStringLiteral("instrucao_devolucao_desfaz"),
                              [&] { Sql(Del_InstrucoesDevolucao_SQL, {{"id_devolucao_pedido", t.id_devolucao_pedido}}).Exec(); });
    action = CloseAction::caNone;
}

}  // namespace receivables
