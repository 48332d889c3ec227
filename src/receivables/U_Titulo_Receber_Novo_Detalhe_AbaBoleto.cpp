// The title detail's "Boleto" tab: show the stored slip, mail it, make a new one, or hand a settled
// or withdrawn title to the complementary or substitute title dialog.
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include "frame/U_VELMO.h"
#include "integrations/U_Notify.h"
#include "platform/db/Sql.h"
#include "platform/os/Folders.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_AbaBoleto_SQL.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"
#include "slips/U_EdocImpressaoBoleto.h"

namespace receivables {

using namespace platform::ui;
using platform::db::Sql;

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }
bool vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }
const char kHistorico[] = "Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!";
const char kSemBoleto[] = "Não é permitido gerar um complemento se não foi gerado boleto! Por favor, verifique!";
// The notification process of slip notices.
constexpr long long kProcessoNotificacaoBoleto = 1;
}  // namespace

qint64 TF_Titulo_Receber_Novo_Detalhe::tituloChave() const { return valor("SEQUENCIAL_TITULO_RECEBER").toLongLong(); }

bool TF_Titulo_Receber_Novo_Detalhe::possuiBoletos() {
    if (!qryTituloReceberBoleto->Active()) abreDoTitulo(*qryTituloReceberBoleto);
    return !qryTituloReceberBoleto->IsEmpty();
}

bool TF_Titulo_Receber_Novo_Detalhe::possuiHistoricoRecebimento() {
    if (!Q_Baixa->Active()) {
        Q_Baixa->ParamByName(QStringLiteral("SEQUENCIAL")).setValue(tituloChave());
        Q_Baixa->Open();
    }
    return !Q_Baixa->IsEmpty();
}

void TF_Titulo_Receber_Novo_Detalhe::VerificaSituacaoNota(qint64 p_sequencial_titulo_receber) {
    Sql nota(AbaBoleto_SituacaoNota_SQL, {{"SEQUENCIAL_TITULO_RECEBER", p_sequencial_titulo_receber}});
    auto& q = nota.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("A")) return;
    const QString numero = q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString();
    const QString texto = u8("Só é possível visualizar o boleto se a Nota Fiscal ") + numero + u8(" estiver Autorizada!");
    if (ImpressaoBoletoPelaTelaTituloReceber) throw rtl::Exception(texto);
    MessageDlg(texto + u8(" Por favor, verifique!"), MsgDlgType::mtError, mbOK);
    rtl::Abort();
}

void TF_Titulo_Receber_Novo_Detalhe::btnVisualizaBoletoClick(QObject*) {
    if (!btnVisualiza->isEnabled()) return;
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (possuiBoletos()) {
        VerificaSituacaoNota(tituloChave());
        std::unique_ptr<slips::TF_eDocImpressaoBoleto> servico(Form::Create<slips::TF_eDocImpressaoBoleto>(this));
        servico->ImpressaoBoletoPelaTelaTituloReceber = false;
        servico->Empresa = valor("CODIGO_EMPRESA");
        const RotasBoletoTitulo rotas = RotasBoleto ? *RotasBoleto : RotasBoletoTitulo::Padrao();
        if (!rotas.ImprimeBoletoGerado(*servico, tituloChave(), true))
            MessageDlg(BoletoGeradoNaoImpresso(true), MsgDlgType::mtError, mbOK);
        return;
    }
    if (MessageDlg(u8("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), MsgDlgType::mtWarning, mbYes | mbNo) == mrYes)
        btnAtualizar->Click();
}

void TF_Titulo_Receber_Novo_Detalhe::btnEnviaClick(QObject*) {
    if (!btnEnvia->isEnabled()) return;
    if (!possuiBoletos()) {
        if (MessageDlg(u8("ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"), MsgDlgType::mtWarning, mbYes | mbNo) == mrYes)
            btnAtualizar->Click();
        return;
    }
    if (MessageDlg(u8("Deseja Gerar Notificação para o Título Selecionado?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;

    // The newest slip, left in the temporary folder for the composer to attach. Only the name's
    // last part is taken, so a stored name cannot place the file outside that folder.
    qryTituloReceberBoleto->First();
    const QString nome = QFileInfo(qryTituloReceberBoleto->FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().trimmed()).fileName();
    if (nome.isEmpty()) throw rtl::Exception(u8("O boleto do título não possui nome de arquivo. Gere o boleto novamente pela opção Atualizar."));
    const QString caminho = platform::os::tempFolder() + nome;
    {
        QFile f(caminho);
        const QByteArray pdf = qryTituloReceberBoleto->FieldByName(QStringLiteral("BOLETO_IMPRESSO")).AsBytes();
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(pdf) != pdf.size() || !f.flush())
            throw rtl::Exception(u8("Não foi possível gravar o arquivo do boleto ") + caminho +
                                 u8(". Verifique o espaço e as permissões da pasta temporária."));
    }

    auto* notify = Form::Create<integrations::TF_Notify>(this);
    rtl::ScopeExit libera{[notify] { notify->Free(); }};
    integrations::TEntidade entidade;
    entidade.idEntidade = valor("ID_ENTIDADE").toString();
    const auto texto = [this](const char* coluna) { return valor(coluna).toString(); };
    const struct {
        const char* variavel;
        QString valor;
    } tags[] = {{"<EMPRESA_CNPJ>", texto("EMPRESA_CNPJ")},
                {"<EMPRESA_RAZAO_SOCIAL>", texto("EMPRESA_RAZAO_SOCIAL")},
                {"<EMPRESA_ENDERECO>", texto("EMPRESA_ENDERECO")},
                {"<EMPRESA_CEP>", texto("EMPRESA_CEP")},
                {"<EMPRESA_UF>", texto("EMPRESA_UF")},
                {"<EMPRESA_CIDADE>", texto("EMPRESA_CIDADE")},
                {"<LISTA_ANEXO>", nome},
                {"<CLIENTE_CNPJ>", texto("CLIENTE_CNPJ")},
                {"<CLIENTE_RAZAO_SOCIAL>", texto("RAZAO_SOCIAL_CLIENTE")},
                {"<CLIENTE_LISTA_ATRASADOS>", {}},
                {"<CLIENTE_TOTAL_ATRASADOS>", {}},
                {"<CLIENTE_LISTA_VENCER>", {}},
                {"<CLIENTE_TOTAL_VENCER>", {}},
                {"<CLIENTE_LISTA_ABERTOS>", {}},
                {"<CLIENTE_TOTAL_ABERTOS>", {}},
                {"<CLIENTE_LIMITE_CREDITO>", {}},
                {"<CLIENTE_SALDO_LIMITE_CREDITO>", {}},
                {"<DATA_REMESSA>", {}},
                {"<CONTA_REMESSA>", {}},
                {"<AGENCIA_REMESSA>", {}},
                {"<CLIENTE_TITULOS_VENCIMENTO_DIA>", {}},
                {"<RAZAO_SOCIAL_REPRESENTANTE>", texto("RAZAO_SOCIAL_REPRESENTANTE")},
                {"<TITULO_NUMERO_NOTA>", texto("NOTA_SAIDA")},
                {"<TITULO_DATA_VENCIMENTO>", valor("DATA_VENCIMENTO").toDate().toString(QStringLiteral("dd/MM/yyyy"))}};
    for (const auto& t : tags) entidade.adicionarTag(QString::fromLatin1(t.variavel), t.valor);
    const QString id = entidade.idEntidade.toString();
    notify->gerenciarNotificacoes(kProcessoNotificacaoBoleto, QStringLiteral("VELMO_VEN.ENTIDADE"), {{id, &entidade}},
                                  valor("CODIGO_EMPRESA").toLongLong(), true);
    integrations::TAnexo anexo;
    anexo.caminhoArquivo = caminho;
    anexo.nomeArquivo = nome;
    anexo.tamanhoArquivo = notify->getTamanhoArquivoFormatado(caminho);
    notify->adicionarAnexo(anexo, 0);

    Sql parametro(Q_Parametro_SQL, {{"codigo_empresa", valor("CODIGO_EMPRESA")}});
    auto& p = parametro.Open();
    if (!p.IsEmpty() && p.FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1) {
        const QVariant autoTexto = p.FieldByName(QStringLiteral("ID_AUTO_TEXTO")).Value();
        const QString processo = QStringLiteral("id_processo_notificacao = :PROCESSO");
        const platform::db::Params doProcesso{{"PROCESSO", kProcessoNotificacaoBoleto}};
        notify->edtAssunto->setText(velmo::RetornaValorCampo(QStringLiteral("velmo.auto_texto"), QStringLiteral("assunto"),
                                                             QStringLiteral("id_auto_texto"), processo, autoTexto, doProcesso)
                                        .toString());
        notify->meMensagens->appendPlainText(velmo::RetornaValorCampo(QStringLiteral("velmo.auto_texto"), QStringLiteral("mensagem"),
                                                                      QStringLiteral("id_auto_texto"), processo, autoTexto, doProcesso)
                                                 .toString());
    }
    notify->ShowModal();
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoClick(QObject*) {
    if (MainTable && MainTable->Editing()) {
        Grava();
        Altera();
    }
    if (!btnAtualizar->isEnabled()) return;
    if (ImpressaoBoletoPelaTelaTituloReceber) return btnNovoBoletoLote();
    const qint64 titulo = tituloChave();
    if (possuiBoletos() && !vazio(valor("ID_ESPECIE_COBRANCA")) &&
        !Sql(AbaBoleto_ConvenioPlugBoleto_SQL, {{"ID_ESPECIE_COBRANCA", valor("ID_ESPECIE_COBRANCA")}}).Text().trimmed().isEmpty()) {
        MessageDlg(u8("Atenção! Não é permitido atualizar boletos para Espécie de Cobrança que utiliza PlugBoleto! Utilize as opções "
                      "substituir ou complementar"),
                   MsgDlgType::mtWarning, mbOK);
        return;
    }
    VerificaSituacaoNota(titulo);
    if (possuiHistoricoRecebimento()) {
        MessageDlg(u8(kHistorico), MsgDlgType::mtInformation, mbOK);
        return;
    }
    if (!Sql(AbaBoleto_InstrucaoValor_SQL, {{"SEQUENCIAL_TITULO_RECEBER", titulo}}).Open().IsEmpty()) {
        MessageDlg(u8("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção "
                      "Substituir ou Complementar!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    const QVariant correspondente = valor("SEQ_CONTA_CORRESPONDENTE");
    const qint64 conta = vazio(correspondente) ? valor("SEQUENCIAL_CONTA_CORRENTE").toLongLong() : correspondente.toLongLong();
    const QString numeroConta = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                                         QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), conta)
                                    .toString();
    if (!velmo::VerificaHomologacaoBoleto(numeroConta, true, conta, valor("ID_ESPECIE_COBRANCA").toLongLong())) return;
    const bool valorOriginal =
        Sql(Q_ParametrosVendas_SQL, {{"CODIGO_EMPRESA", valor("CODIGO_EMPRESA")}}).Open().FieldByName(QStringLiteral("DESCONTO_ABATIMENTO_BOLETO")).AsInteger() == 1;
    ScreenRegistry::Open(kTituloReceberBoleto, this, ImprimeBoletoTitulo{titulo, valorOriginal, true, false, Lista(), this});
    qryTituloReceberBoleto->Close();
    qryTituloReceberBoleto->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::abreComplementar(const QString& origem) {
    try {
        ScreenRegistry::Open(kTituloReceberBoletoComplementar, this, GeraTituloComplementar{tituloChave(), origem, this});
    } catch (...) {
        if (MainTable && !MainTable->Editing()) MainTable->Edit();
        throw;
    }
    if (MainTable && !MainTable->Editing()) MainTable->Edit();
    campo("VALOR_ABERTO").SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.TITULO_RECEBER"),
                                                            QStringLiteral("VELMO_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(Sequencial_Titulo_Receber)"),
                                                            QStringLiteral("Sequencial_Titulo_Receber"), QString(), tituloChave()));
    FormShow(this);
}

// The first checks of "Substituir" and "Complementar": a slip exists, the note is authorised and the
// title is not itself born of a slip.
bool TF_Titulo_Receber_Novo_Detalhe::podeConverter(const QString& nascidoDeBoleto) {
    if (!possuiBoletos()) {
        MessageDlg(u8(kSemBoleto), MsgDlgType::mtInformation, mbOK);
        return false;
    }
    VerificaSituacaoNota(tituloChave());
    if (!Sql(AbaBoleto_VerficaConversao_SQL, {{"SEQUENCIAL_TITULO_RECEBER", tituloChave()}}).Open().IsEmpty()) {
        MessageDlg(nascidoDeBoleto, MsgDlgType::mtError, mbOK);
        return false;
    }
    return true;
}

void TF_Titulo_Receber_Novo_Detalhe::btnSubstituirBoletoClick(QObject*) {
    const qint64 titulo = tituloChave();
    if (!podeConverter(u8("Não é permitido gerar um Boleto Substituto de um Título que foi originado de um Boleto Substituto ou Complementar! ")))
        return;
    if (possuiHistoricoRecebimento()) {
        MessageDlg(u8(kHistorico), MsgDlgType::mtInformation, mbOK);
        return;
    }
    const int retirada = Sql(AbaBoleto_RetiradaBanco_SQL, {{"SEQUENCIAL_TITULO_RECEBER", titulo}}).Value().toInt();
    const rtl::Decimal atualizado = campo("VALOR_ATUALIZADO").AsDecimal();
    if (retirada == 1 && atualizado > rtl::Decimal(0)) return abreComplementar(QStringLiteral("S"));
    if (retirada != 0 && atualizado == rtl::Decimal(0)) {
        MessageDlg(u8("Operação não permitida porque o título já foi baixado. Por favor verifique!"), MsgDlgType::mtInformation, mbOK);
    } else if (retirada == 0) {
        const QString codigo = Sql(Q_ParametrosVendas_SQL, {{"CODIGO_EMPRESA", valor("CODIGO_EMPRESA")}})
                                   .Open().FieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")).AsString();
        MessageDlg(u8("Operação não permitida! O título não possui a instrução (") + codigo +
                       u8(") de retirada do banco. Por favor verifique!"),
                   MsgDlgType::mtInformation, mbOK);
    }
}

void TF_Titulo_Receber_Novo_Detalhe::btnComplementarClick(QObject*) {
    const qint64 titulo = tituloChave();
    if (!podeConverter(u8("Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! ")))
        return;
    if (!possuiHistoricoRecebimento()) {
        MessageDlg(u8("Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"),
                   MsgDlgType::mtInformation, mbOK);
        return;
    }
    const int retirada = Sql(AbaBoleto_RetiradaBanco_SQL, {{"SEQUENCIAL_TITULO_RECEBER", titulo}}).Value().toInt();
    if (retirada == 1 && campo("VALOR_ATUALIZADO").AsDecimal() > rtl::Decimal(0)) return abreComplementar(QStringLiteral("C"));
    const QString codigo = Sql(Q_ParametrosVendas_SQL, {{"CODIGO_EMPRESA", valor("CODIGO_EMPRESA")}})
                               .Open().FieldByName(QStringLiteral("CODIGO_INSTRUCAO_CANCELAMENTO")).AsString();
    MessageDlg(u8("Operação não permitida! O título não possui a instrução (") + codigo +
                   u8(") de retirada do banco, ou já está baixado. Por favor verifique!"),
               MsgDlgType::mtInformation, mbOK);
}

void TF_Titulo_Receber_Novo_Detalhe::btnNovoBoletoLote() {
    auto* q = Lista()->Q_Titulo_Receber;
    q->DisableControls();
    TF_Titulo_Receber_Novo_Detalhe_Boleto* dialogo = nullptr;
    auto fim = [&] {
        if (dialogo) dialogo->Free();
        q->EnableControls();
    };
    try {
        q->First();
        while (!q->Eof()) {
            if (q->FieldByName(QStringLiteral("CHECK")).AsInteger() == 1 && q->FieldByName(QStringLiteral("QTDE_BOLETOS")).AsInteger() == 0) {
                try {
                    boletoLoteTitulo(q->FieldByName(QStringLiteral("CHAVE")).AsInteger(), dialogo);
                } catch (...) {
                    q->Next();
                    throw;
                }
            }
            q->Next();
        }
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

void TF_Titulo_Receber_Novo_Detalhe::boletoLoteTitulo(qint64 titulo, TF_Titulo_Receber_Novo_Detalhe_Boleto*& dialogo) {
    auto* q = Lista()->Q_Titulo_Receber;
    Sql(AbaBoleto_ApagaInconsistencias_SQL, {{"SEQUENCIAL_TITULO_RECEBER", titulo}}).Exec();
    if (q->FieldByName(QStringLiteral("TIPO_COBRANCA")).AsString().trimmed() != QLatin1String("CO")) {
        InsereInconsistencia(titulo, u8("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!"));
        return;
    }
    if (!q->FieldByName(QStringLiteral("DATA_BAIXA")).IsNull()) {
        InsereInconsistencia(titulo, u8("Não é permitido gerar boleto de títulos liquidados!"));
        return;
    }
    bool falhou = false;
    try {
        VerificaSituacaoNota(titulo);
    } catch (const rtl::Exception& e) {
        InsereInconsistencia(titulo, e.message());
        falhou = true;
    }
    Q_Baixa->Close();
    Q_Baixa->ParamByName(QStringLiteral("SEQUENCIAL")).setValue(titulo);
    Q_Baixa->Open();
    const auto encerra = [&](const char* texto) {
        if (dialogo) dialogo->Free();
        dialogo = nullptr;
        throw rtl::Exception(u8(texto));
    };
    if (!Q_Baixa->IsEmpty()) encerra(kHistorico);
    if (!Sql(AbaBoleto_InstrucaoValor_SQL, {{"SEQUENCIAL_TITULO_RECEBER", titulo}}).Open().IsEmpty())
        encerra("Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou "
                "Complementar!");
    const qint64 propria = q->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger();
    if (propria <= 0) {
        vErroHomologacao = false;
        InsereInconsistencia(titulo, u8("Não foi informado a Conta Corrente no Título a Receber!"));
        falhou = true;
    } else {
        const QVariant correspondente = q->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value();
        const qint64 conta = vazio(correspondente) ? propria : correspondente.toLongLong();
        const QString numeroConta = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.CONTA_CORRENTE"), QStringLiteral("NUMERO_CONTA"),
                                                             QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), propria)
                                        .toString();
        const qint64 especie = q->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger();
        if (!velmo::VerificaHomologacaoBoleto(numeroConta, false, conta, especie)) {
            vErroHomologacao = true;
            InsereInconsistencia(titulo, u8("ATENÇÃO: Não está homologada a impressão de boleto para a conta \" ") + numeroConta +
                                             u8(" \", espécie de cobrança ") + QString::number(especie).rightJustified(5, QLatin1Char('0')) +
                                             u8(" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"));
            falhou = true;
        }
    }
    if (falhou) return;
    try {
        // After a failure the dialog was freed: the titles that follow get one anew.
        if (!dialogo) {
            dialogo = Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(this);
            dialogo->Lista = Lista();
            dialogo->Detalhe = this;
            if (RotasBoleto) dialogo->Rotas = *RotasBoleto;
        }
        dialogo->ImpressaoBoletoPelaTelaTituloReceber = true;
        dialogo->setSequencialTitulo(titulo);
        if (vMostrouTelaImpressaoBoleto) {
            dialogo->edtDataBase->SetDate(Lista()->ImpressaoBoletoDataBase);
            dialogo->mmJustificativa->SetText(Lista()->ImpressaoBoletoJustificativa);
            dialogo->rdgValorDocumento->SetItemIndex(Lista()->ImpressaoBoletoValorDocumento);
            (Lista()->ImprimeVisualiza != QLatin1String("V") ? dialogo->B_Imprime : dialogo->B_Visualiza)->Click();
            dialogo->B_Sair->Click();
        } else {
            vMostrouTelaImpressaoBoleto = true;
            dialogo->HabilitaDesabilitaComponentes(Lista()->BoletosNovos > 0);
            dialogo->ShowModal();
        }
    } catch (const rtl::Exception& e) {
        InsereInconsistencia(titulo, e.message());
        if (dialogo) dialogo->Free();
        dialogo = nullptr;
    }
}

}  // namespace receivables
