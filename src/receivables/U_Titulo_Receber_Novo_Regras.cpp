// The title dataset's events: a new title's defaults, the rules a title passes before it is
// written (in their order, each refusal its own message and a silent abort), and what follows the
// post (the note link, the replication lock, the remembered bank account, the moved due date).
#include "frame/U_VELMO.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"
#include "receivables/U_Titulo_Receber_Novo_Regras_SQL.h"

namespace receivables {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Sql;
using namespace platform::ui;

namespace {

QString u8(const char* t) { return QString::fromUtf8(t); }
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }
bool zeroOuVazio(const QVariant& v) { return vazio(v) || v.toString().trimmed() == QLatin1String("0"); }

rtl::Decimal decimal(const QVariant& v) {
    return vazio(v) ? rtl::Decimal() : rtl::Decimal::fromString(v.toString().trimmed());
}

QVariant valorDe(DataSet& d, const char* nome) {
    auto* f = d.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->Value() : QVariant();
}

void poe(DataSet& d, const char* nome, const QVariant& v) {
    if (auto* f = d.FindField(QString::fromLatin1(nome))) f->SetValue(v);
}

// An inactive entity of the row stops the save.
void exigeEntidadeAtiva(const char* tabela, const char* chave, const QVariant& codigo, const char* mensagem) {
    const QVariant entidade = velmo::RetornaValorCampo(QString::fromLatin1(tabela), QStringLiteral("ID_ENTIDADE"),
                                                       QString::fromLatin1(chave), QString(), codigo);
    if (!vazio(entidade) && velmo::EntidadeAtiva(entidade.toLongLong()) == 0) Recusa(u8(mensagem), MsgDlgType::mtError);
}

}  // namespace

void TF_Titulo_Receber_Novo::padroesDoNovoTitulo(DataSet& d) {
    // A caller's own values stay; the rest gets the defaults of a new title.
    const auto falta = [&d](const char* n) { return vazio(valorDe(d, n)); };
    if (falta("CODIGO_EMPRESA")) {
        const QVariant escolhida = lcEmpresa->KeyValue();
        const QVariant empresa = escolhida.isNull() || escolhida.toLongLong() == 0 ? velmo::RetornaEmpresa() : escolhida;
        poe(d, "CODIGO_EMPRESA", empresa);
    }
    if (falta("CODIGO_EMPRESA_LOCAL")) poe(d, "CODIGO_EMPRESA_LOCAL", valorDe(d, "CODIGO_EMPRESA"));
    if (!invoicing::F_Nota_Faturada && Detalhe) Detalhe->DBEdit_EmpresaLocalExit();
    if (falta("CODIGO_INDICE"))
        poe(d, "CODIGO_INDICE", Sql(R_IndiceEmpresa_SQL, {{"CODIGO_EMPRESA", valorDe(d, "CODIGO_EMPRESA")}}).Value());
    if (falta("DATA_EMISSAO")) poe(d, "DATA_EMISSAO", QDateTime(rtl::Now().date(), QTime(0, 0)));
    if (falta("CODIGO_ESPECIE")) {
        Sql especie(R_EspecieMaior_SQL, {});
        auto& e = especie.Open();
        if (!e.IsEmpty()) {
            poe(d, "CODIGO_ESPECIE", e.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value());
            poe(d, "DESCRICAO_ESPECIE_TITULO", e.FieldByName(QStringLiteral("DESCRICAO")).Value());
        }
    }
    poe(d, "VALOR_FECHAMENTO_CAMBIO", 0);
    const QVariant cifra = Sql(R_CifraMoedaNacional_SQL, {}).Value();
    if (!cifra.isNull()) poe(d, "CIFRA_MOEDA_NACIONAL", cifra);
    poe(d, "NUMERO_TITULO_BANCO", QStringLiteral("."));
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforePost(DataSet& d) {
    if (vSelecao) return;
    regrasDeGravacao(d);
}

void TF_Titulo_Receber_Novo::regrasDeGravacao(DataSet& d) {
    auto* det = Detalhe;
    const bool insere = d.State() == DataSetState::Insert;
    const QString origem = valorDe(d, "ORIGEM").toString().trimmed();
    // 1.
    if (insere) poe(d, "MANUAL", origem == QLatin1String("D") ? 1 : 0);
    // 2.
    poe(d, "SEQUENCIAL_ESPECIE_TITULO",
        velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                                 QStringLiteral("CODIGO_ESPECIE"), QString(), valorDe(d, "CODIGO_ESPECIE")));
    // 3.
    if (det) {
        det->Q_Parametro->Close();
        det->Q_Parametro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(det->DBEdit_Empresa->text().trimmed());
        det->Q_Parametro->Open();
    }
    // 4.
    // Billing-origin titles come only from the outgoing-note entry screen.
    if (insere && !invoicing::F_Faturamento_Nota_Saida.Assigned() && origem == QLatin1String("F"))
        Recusa(u8("Não é possível incluir títulos com a Origem Faturamento!"), MsgDlgType::mtInformation);
    // 5.
    if (!zeroOuVazio(valorDe(d, "CODIGO_CLIENTE")))
        poe(d, "DESCRICAO_TITULO",
            velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_CLIENTE"),
                                     QString(), valorDe(d, "CODIGO_CLIENTE")));
    else
        poe(d, "DESCRICAO_TITULO", valorDe(d, "DESCRICAO_EMPENHO"));
    // 6.
    const bool unificado = det && det->plano_contas_unificado == 1;
    const QString grupo = Sql(R_TipoGrupoEmpenho_SQL, {{"CODIGO_EMPENHO", valorDe(d, "CODIGO_EMPENHO")}}).Text().trimmed();
    if (grupo != QLatin1String("R") && grupo != QLatin1String("I"))
        Recusa(unificado ? u8("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                         : u8("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"),
               MsgDlgType::mtError);
    // 7.
    const bool objetoObrigatorio =
        det && !det->Q_Parametro->IsEmpty() && det->Q_Parametro->FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")).AsInteger() == 1;
    const bool semObjeto = !det || det->DBEdit_ObjetoCusto->text().trimmed().isEmpty();
    if (unificado) {
        det->verificaContaContabil(valorDe(d, "CODIGO_EMPENHO"));
        auto& cc = *det->Q_ContaContabil;
        const int objetos = cc.IsEmpty() ? 0 : cc.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
        if (objetos >= 1) {
            if (insere && objetoObrigatorio && semObjeto) {
                ShowMessage(u8("Objeto de Custo Obrigatório"));
                rtl::Abort();
            }
            const QVariant conta = cc.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
            if (Sql(R_ObjetoCustoPermitido_SQL, {{"CODIGO_CONTA_CONTABIL", conta}, {"CODIGO_OBJETO_CUSTO", valorDe(d, "CODIGO_OBJETO_CUSTO")}})
                    .Value()
                    .toLongLong() == 0)
                Recusa(u8("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "), MsgDlgType::mtError);
        }
        if (!cc.IsEmpty() && cc.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() == 0) {
            poe(d, "CODIGO_OBJETO_CUSTO", QVariant());
            poe(d, "DESCRICAO_OBJETO_CUSTO", QVariant());
        }
        if (!zeroOuVazio(valorDe(d, "CODIGO_EMPENHO")) &&
            Sql(R_ContaFinanceiraValida_SQL, {{"CODIGO_EMPENHO", valorDe(d, "CODIGO_EMPENHO")}, {"CODIGO_EMPRESA", valorDe(d, "CODIGO_EMPRESA")}})
                    .Value()
                    .toLongLong() == 0)
            Recusa(u8("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                      "É necessário configurá-la no cadastro de Plano de Contas! "),
                   MsgDlgType::mtError);
    } else if (insere && objetoObrigatorio && semObjeto) {
        ShowMessage(u8("Objeto de Custo Obrigatório"));
        rtl::Abort();
    }
    // 8.
    poe(d, "TIPO_COBRANCA", Sql(Q_TipoEspecieCobranca_SQL, {{"ID_ESPECIE_COBRANCA", valorDe(d, "ID_ESPECIE_COBRANCA")}}).Value());
    // 9.
    if (det) det->ValidaContaCorrente();
    // 10.
    if (det) det->Panel_Correspondente->setVisible(!zeroOuVazio(valorDe(d, "SEQ_CONTA_CORRESPONDENTE")));
    // 11.
    const QVariant titulo = valorDe(d, "SEQUENCIAL_TITULO_RECEBER");
    const QVariant adiantamento = Sql(R_AdiantamentoDoTitulo_SQL, {{"SEQUENCIAL", titulo}}).Value();
    if (!adiantamento.isNull()) {
        id_adiantamento_fornecedor = adiantamento.toLongLong();
        Sql leitura(R_Adiantamento_SQL, {{"ID_ADIANTAMENTO_FORNECEDOR", adiantamento}, {"SEQUENCIAL", titulo}});
        auto& a = leitura.Open();
        if (!a.IsEmpty()) {
            const rtl::Decimal valor = decimal(valorDe(d, "VALOR"));
            const rtl::Decimal pago = decimal(a.FieldByName(QStringLiteral("VALOR_PAGO")).Value());
            const rtl::Decimal outros = decimal(a.FieldByName(QStringLiteral("VALOR_OUTROS")).Value());
            const rtl::Decimal total = decimal(a.FieldByName(QStringLiteral("TOTAL")).Value());
            const rtl::Decimal limite = decimal(a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).Value()).roundHalfEven(2);
            if ((valor + total).roundHalfEven(2) > limite) {
                const QString mascara = QStringLiteral("####0.00");
                Recusa(u8("Este título pertence a um Adiantamento de Fornecedores do dia ") +
                           a.FieldByName(QStringLiteral("DATA_CRIACAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                           u8(".A somatória dos ressarcimentos: ") + rtl::FormatFloat(mascara, valor + outros) +
                           u8(" com valor compensado :") + rtl::FormatFloat(mascara, pago) +
                           u8(", ultrapassa o valor do adiantamento:") + rtl::FormatFloat(mascara, limite) + u8(". Por Favor, verifique!"),
                       MsgDlgType::mtWarning);
            }
        }
    }
    // 12.
    if (!zeroOuVazio(valorDe(d, "CODIGO_CLIENTE")) && !vazio(valorDe(d, "RAZAO_SOCIAL_CLIENTE")))
        exigeEntidadeAtiva("VELMO_FIN.CLIENTE", "CODIGO_CLIENTE", valorDe(d, "CODIGO_CLIENTE"),
                           "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    if (!zeroOuVazio(valorDe(d, "CODIGO_CLIENTE_EMITENTE")) && !vazio(valorDe(d, "EMITENTE")))
        exigeEntidadeAtiva("VELMO_FIN.CLIENTE", "CODIGO_CLIENTE", valorDe(d, "CODIGO_CLIENTE_EMITENTE"),
                           "Atenção! Esse Emitente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    if (!zeroOuVazio(valorDe(d, "CODIGO_REPRESENTANTE")) && !vazio(valorDe(d, "RAZAO_SOCIAL_REPRESENTANTE")))
        exigeEntidadeAtiva("VELMO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", valorDe(d, "CODIGO_REPRESENTANTE"),
                           "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    // 13.
    if (habilitarDataEmissao(d)) {
        const int dias = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                                                  QStringLiteral("NOME"), QString(), QStringLiteral("p$dias_emissao_titulo_avulso"))
                             .toInt();
        const QDate hoje = rtl::Now().date();
        const QDate inicio = hoje.addDays(-dias);
        const QDate emissao = valorDe(d, "DATA_EMISSAO").toDate();
        if (emissao.isValid() && emissao >= inicio && emissao <= hoje) {
            if (det) {
                det->DBEdit_Emissao->SetReadOnly(true);
                SetColor(det->DBEdit_Emissao, clBtnFace());
            }
        } else {
            RecusaCaixa(u8("Data de Emissão não permitida!") + QStringLiteral("\r") + u8(" Informe uma data entre ") +
                            inicio.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" e ") + hoje.toString(QStringLiteral("dd/MM/yyyy")),
                        u8("Atenção"), MB_ICONWARNING);
        }
    }
    // 14.
    if (origem != QLatin1String("F")) {
        if (vazio(valorDe(d, "USUARIO_APROVA")) && !vazio(valorDe(d, "USUARIO_CRIACAO")))
            poe(d, "USUARIO_APROVA", valorDe(d, "USUARIO_CRIACAO"));
        if (vazio(valorDe(d, "DATA_APROVA")) && !vazio(valorDe(d, "DATA_CRIACAO"))) poe(d, "DATA_APROVA", valorDe(d, "DATA_CRIACAO"));
    }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterPost(DataSet& d) {
    rtl::ScopeExit fim([this] { vSelecao = false; });
    if (vSelecao) return;
    auto* det = Detalhe;
    // 1.
    id_adiantamento_fornecedor = 0;
    const QVariant titulo = valorDe(d, "SEQUENCIAL_TITULO_RECEBER");
    // 2. The link joins the save's transaction; a title not stored yet is linked by its own insert.
    if (invoicing::F_Nota_Faturada && invoicing::F_Nota_Faturada->Q_Nota_Fiscal->Active() &&
        !invoicing::F_Nota_Faturada->Q_Nota_Fiscal->IsEmpty()) {
        auto& n = *invoicing::F_Nota_Faturada->Q_Nota_Fiscal;
        const platform::db::Params p{{"SEQUENCIAL", titulo},
                                     {"SEQUENCIAL_PEDIDO", n.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()},
                                     {"SEQUENCIAL_NOTA_SAIDA", n.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value()}};
        if (Sql(R_LigaNotaAtualiza_SQL, p).Exec() == 0) Sql(R_LigaNotaInsere_SQL, p).Exec();
    }
    if (!det) return;
    // 3.
    if (velmo::RetornaConfig(QStringLiteral("UTILIZA_REPLICACAO_DADOS")).toInt() == 1 && !zeroOuVazio(valorDe(d, "CODIGO_EMPRESA"))) {
        det->DBEdit_Empresa->SetReadOnly(true);
        SetColor(det->DBEdit_Empresa, clBtnFace());
        det->SB_Empresa->setEnabled(false);
    }
    // 4.
    det->old_banco = valorDe(d, "CODIGO_BANCO").toLongLong();
    det->old_conta = valorDe(d, "SEQUENCIAL_CONTA_CORRENTE").toLongLong();
    // 5. The moved date goes back through the rules as a post of the cached row; the save's
    // own apply writes the row once.
    const QVariant vencimento = valorDe(d, "DATA_VENCIMENTO");
    if (vencimento.isNull()) return;
    const QDateTime prorrogado =
        Sql(R_VencimentoProrrogado_SQL, {{"CODIGO_EMPRESA", valorDe(d, "CODIGO_EMPRESA_LOCAL")}, {"DATA", vencimento}}).Value().toDateTime();
    if (prorrogado.isValid() && prorrogado.date() != vencimento.toDateTime().date()) {
        d.Edit();
        poe(d, "DATA_VENCIMENTO", prorrogado);
        d.Post();
    }
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterEdit(DataSet& d) {
    auto* det = Detalhe;
    if (!det) return;
    auto* r = det->AdrockDBRadioGroup1;
    const int itens = int(r->Items().size());
    const bool academico = itens >= 7;
    if (det->isVisible() && valorDe(d, "ORIGEM").toString().trimmed() == QLatin1String("F")) {
        r->SetItemEnabled(0, false);
        r->SetItemEnabled(1, false);
        if (academico) r->SetItemEnabled(6, false);
    }
    for (int i = 2; i <= 5 && i < itens; ++i) r->SetItemEnabled(i, false);
}

}  // namespace receivables
