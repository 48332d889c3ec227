#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"

#include <QGridLayout>

#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_SQL.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_PlugBoleto.h"

namespace receivables {

using namespace platform::ui;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe_Boleto> F_Titulo_Receber_Novo_Detalhe_Boleto;

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }

const char kDataBase[] = "ATENÇÃO: É necessário informar a Data Base. Por favor verifique.";
const char kJustificativa[] = "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.";
const char kJustificativaEmail[] = "ATENÇÃO: Ajustificativa deverá conter ao menos dez (10) caracteres. Por favor verifique.";
const char kNotificacaoOk[] = "Notificação de Envio de E-mail gerado com sucesso!";

}  // namespace

QString MensagemDoErro(const std::exception& e) {
    if (auto* r = dynamic_cast<const rtl::Exception*>(&e)) return r->message();
    const QString texto = platform::ui::ExceptionMessage(e);
    if (!dynamic_cast<const platform::db::DbError*>(&e)) return texto;
    // The server's words become the clerk's where the error catalogue knows them.
    try {
        return velmo::TraduzMensagem(texto);
    } catch (const std::exception&) {
        return texto;
    }
}

QString BoletoGeradoNaoImpresso(bool visualizar) {
    return visualizar ? u8("Não foi possível abrir o boleto gravado do título.")
                      : u8("Não foi possível imprimir o boleto gravado do título. Verifique a impressora e tente novamente.");
}

RotasBoletoTitulo RotasBoletoTitulo::Padrao() {
    RotasBoletoTitulo r;
    r.GerarBoleto = [](slips::TF_eDocImpressaoBoleto& s, const QString& origem, const QString& operacao, int opcao,
                       const QDate& data, const QString& justificativa) {
        return s.GerarBoleto(origem, operacao, opcao, data, justificativa, true, true, false);
    };
    r.ImprimeBoletoGerado = [](slips::TF_eDocImpressaoBoleto& s, qint64 t, bool v) { return s.ImprimeBoletoGerado(double(t), v); };
    r.GerarNotificacaoEnvioBoleto = [](slips::TF_eDocImpressaoBoleto& s, qint64 t) {
        return s.GerarNotificacaoEnvioBoleto(double(t), true);
    };
    r.IncluiBoletosPlugBoleto = [](platform::db::DataSet* t, platform::db::DataSet* o) { slips::IncluiBoletosPlugBoleto(t, o, nullptr); };
    r.GeraPDFBoletoPlugBoleto = [](platform::db::DataSet* t, const QString& j) {
        slips::GeraPDFBoletoPlugBoleto(t, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"), j);
    };
    r.ImprimeBoletosPlugBoleto = [](platform::db::DataSet* t) {
        slips::ImprimeBoletosPlugBoleto(t, QStringLiteral("Print"), nullptr, QString());
    };
    return r;
}

void InsereInconsistencia(qint64 sequencial_titulo_receber, const QString& msg) {
    Sql(QString::fromUtf8(BoletoTitulo_InsereInconsistencia_SQL))
        .Bind("sequencial_titulo_receber", sequencial_titulo_receber)
        .Bind("msg", msg)
        .Exec();
}

void GeraNossoNumeroPlugBoleto(qint64 titulo) {
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    try {
        platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
            Sql(QString::fromUtf8(BoletoTitulo_GeraNossoNumero_SQL)).Bind("TITULO_RECEBER", titulo).Exec();
        });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
        // The registration goes on with the row as it is.
    }
}

TF_Titulo_Receber_Novo_Detalhe_Boleto::TF_Titulo_Receber_Novo_Detalhe_Boleto(Form* owner) : TF_Print_Form5(owner) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto"));
    setWindowTitle(u8("Impressão Boleto"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    resize(500, 380);
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_ImprimeClick(s); };
    B_Envia->OnClick = [this](QObject* s) { B_EnviaClick(s); };
    B_Exportar->setVisible(false);

    auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new platform::db::Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(QString::fromUtf8(sql));
        return q;
    };
    qryParametrosFinanceiro = consulta("qryParametrosFinanceiro", BoletoTitulo_ParametrosFinanceiro_SQL);
    Q_Obs_Banco = consulta("Q_Obs_Banco", BoletoTitulo_ObsBanco_SQL);
    Q_SolicitaPlugBoleto = consulta("Q_SolicitaPlugBoleto", BoletoTitulo_SolicitaPlugBoleto_SQL);
    Q_ParametrosPlugBoleto = consulta("Q_ParametrosPlugBoleto", BoletoTitulo_ParametrosPlugBoleto_SQL);
    // The registration row joins some thirty tables: planning it costs several times reading it, once a session.
    Q_ParametrosPlugBoleto->Prepare();

    auto* corpo = new QWidget(this);
    auto* l = new QGridLayout(corpo);
    l->addWidget(new Label(corpo, QStringLiteral("lblDataBase"), QStringLiteral("Data Base")), 0, 0);
    l->addWidget(edtDataBase = new DateEdit(corpo, QStringLiteral("edtDataBase")), 0, 1);
    l->addWidget(rdgValorDocumento = new RadioGroup(corpo, QStringLiteral("rdgValorDocumento"), QStringLiteral("Valor Documento")), 1, 0, 1, 2);
    rdgValorDocumento->SetItems({QStringLiteral("Valor Original"), QStringLiteral("Valor Em Aberto"), QStringLiteral("Valor Atualizado")});
    rdgValorDocumento->setMinimumHeight(110);
    l->addWidget(new Label(corpo, QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa")), 2, 0);
    l->addWidget(mmJustificativa = new Memo(corpo, QStringLiteral("mmJustificativa")), 3, 0, 1, 2);
    l->setColumnStretch(1, 1);
    corpo->setGeometry(0, 40, 500, 340);
    rdgValorDocumento->OnClick = [this](QObject* s) { rdgValorDocumentoClick(s); };
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormCreate(QObject* sender) {
    TF_Print_Form5::FormCreate(sender);
    F_Titulo_Receber_Novo_Detalhe_Boleto = this;
    NovoBoletoGerado = false;
    ImpressaoBoletoPelaTelaTituloReceber = false;
    if (Detalhe) Detalhe->vMostrouTelaImpressaoBoleto = false;
    Servico = Form::Create<slips::TF_eDocImpressaoBoleto>(this);
    slips::F_eDocImpressaoBoleto = Servico;
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SqlText();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::setSequencialTitulo(qint64 vSequencialTitulo) {
    SequencialTitulo = vSequencialTitulo;
    velmo::LimpaClausulaIn(10);
    velmo::InsereClausulaIn(10, vSequencialTitulo);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::editavel(QWidget* w, bool sim) {
    if (auto* e = qobject_cast<CustomEdit*>(w)) e->SetReadOnly(!sim);
    else if (auto* m = qobject_cast<Memo*>(w)) m->setReadOnly(!sim);
    else w->setEnabled(sim);
    SetColor(w, sim ? clWindow() : clBtnFace());
    w->setFocusPolicy(sim ? Qt::StrongFocus : Qt::NoFocus);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::habilitaOpcaoValorDocumento(bool habilitar) {
    rdgValorDocumento->SetItemIndex(0);
    if (habilitar) {
        edtDataBase->SetDate(QDate());
        editavel(edtDataBase, false);
        rdgValorDocumento->setEnabled(false);
    } else {
        edtDataBase->SetDate(velmo::RetornaDataServidor().date());
        editavel(edtDataBase, true);
        rdgValorDocumento->setEnabled(true);
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::HabilitaDesabilitaComponentes(bool habilitar) {
    edtDataBase->SetDate(habilitar ? velmo::RetornaDataServidor().date() : QDate());
    rdgValorDocumento->SetItemIndex(0);
    editavel(edtDataBase, habilitar);
    editavel(mmJustificativa, habilitar);
    rdgValorDocumento->setEnabled(habilitar);
    SetColor(rdgValorDocumento, habilitar ? clWindow() : clBtnFace());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::FormShow(QObject* sender) {
    TF_Print_Form5::FormShow(sender);
    if (edtDataBase->isEnabled() && !edtDataBase->isReadOnly()) edtDataBase->SetDate(velmo::RetornaDataServidor().date());
    mmJustificativa->SetText(QString());
    rdgValorDocumento->SetItemIndex(0);
    qryParametrosFinanceiro->Close();
    qryParametrosFinanceiro->ParamByName(QStringLiteral("TITULO_RECEBER")).setValue(SequencialTitulo);
    qryParametrosFinanceiro->Open();
    const bool envia = !qryParametrosFinanceiro->IsEmpty() &&
                       qryParametrosFinanceiro->FieldByName(QStringLiteral("ENVIAR_EMAIL_BOLETO")).AsInteger() == 1;
    B_Envia->setVisible(envia);
    B_Envia->setEnabled(envia);
    ToolBar1->PlaceInOrder();
}

QDate TF_Titulo_Receber_Novo_Detalhe_Boleto::vencimentoOriginal() const {
    if (Lista && Lista->Q_Titulo_Receber->Active() && !Lista->Q_Titulo_Receber->IsEmpty() &&
        Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger() == SequencialTitulo)
        return Lista->Q_Titulo_Receber->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate();
    Sql s(QString::fromUtf8(BoletoTitulo_Titulo_SQL));
    auto& q = s.Bind("TITULO_RECEBER", SequencialTitulo).Open();
    return q.IsEmpty() ? QDate() : q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::rdgValorDocumentoClick(QObject*) {
    if (rdgValorDocumento->ItemIndex() != 2) return;
    const QDate hoje = velmo::RetornaDataServidor().date();
    const QDate original = vencimentoOriginal();
    edtDataBase->SetDate(original.isValid() && original >= hoje ? original : hoje);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_VisualizaClick(QObject* sender) {
    TF_Print_Form5::B_VisualizaClick(sender);
    mostraOuImprime(true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_ImprimeClick(QObject* sender) {
    TF_Print_Form5::B_ImprimeClick(sender);
    mostraOuImprime(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::registraErro(const QString& mensagem) {
    if (Detalhe) Detalhe->vErroHomologacao = Servico->VDivergenciaHomologacao;
    InsereInconsistencia(SequencialTitulo, mensagem);
    Close();
}

void AbreRegistroPlugBoleto(const RegistroPlugBoleto& r, const QString& sql, qint64 titulo, int opcaoValor, const QDate& dataBase,
                            bool bancoCompleto) {
    auto* reg = r.parametros;
    reg->Close();
    reg->SetSql(sql);
    reg->ParamByName(QStringLiteral("OPCAO_VALOR")).setAsInteger(opcaoValor);
    reg->ParamByName(QStringLiteral("DATA_BASE")).setAsDateTime(QDateTime(dataBase, QTime(0, 0)));
    reg->ParamByName(QStringLiteral("TITULO_RECEBER")).setValue(titulo);
    reg->ParamByName(QStringLiteral("BANCO_COMPLETO")).setAsInteger(bancoCompleto ? 1 : 0);
    reg->ParamByName(QStringLiteral("SO_CO")).setAsInteger(bancoCompleto ? 0 : 1);
    reg->Open();
    const auto campo = [reg](const char* c) { return reg->IsEmpty() ? QVariant() : reg->FieldByName(QString::fromLatin1(c)).Value(); };
    r.observacao->Close();
    r.observacao->ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(campo("SEQ_CONTA_CORRENTE_DEFAULT"));
    r.observacao->ParamByName(QStringLiteral("BANCO")).setValue(campo("CODIGO_BANCO"));
    r.observacao->Open();
    r.solicitacao->Close();
    r.solicitacao->ParamByName(QStringLiteral("TITULO_RECEBER")).setValue(titulo);
    r.solicitacao->Open();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::abreRegistro() {
    AbreRegistroPlugBoleto({Q_ParametrosPlugBoleto, Q_Obs_Banco, Q_SolicitaPlugBoleto}, FSQLPlugBoleto, SequencialTitulo,
                           rdgValorDocumento->ItemIndex(), edtDataBase->Date(), true);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::mostraOuImprime(bool visualiza) {
    // 1.
    Servico->ImpressaoBoletoPelaTelaTituloReceber = ImpressaoBoletoPelaTelaTituloReceber;
    if (ImpressaoBoletoPelaTelaTituloReceber) NovoBoletoGerado = false;
    // 2.
    if (!edtDataBase->isReadOnly()) {
        QString falha;
        if (!edtDataBase->Date().isValid()) falha = u8(kDataBase);
        else if (mmJustificativa->Text().trimmed().length() < 10) falha = u8(kJustificativa);
        if (!falha.isEmpty()) {
            MessageDlg(falha, MsgDlgType::mtWarning, mbOK);
            return;
        }
    }
    // 3.
    if (Lista) {
        Lista->ImprimeVisualiza = visualiza ? QStringLiteral("V") : QStringLiteral("I");
        Lista->ImpressaoBoletoDataBase = edtDataBase->Date();
        Lista->ImpressaoBoletoJustificativa = mmJustificativa->Text();
        Lista->ImpressaoBoletoValorDocumento = rdgValorDocumento->ItemIndex();
    }
    Servico->Imprimir = visualiza ? 0 : 1;
    // 4.
    if (rdgValorDocumento->ItemIndex() == 2) {
        const QDate hoje = velmo::RetornaDataServidor().date();
        const QDate original = vencimentoOriginal();
        QString falha;
        if (original.isValid() && original >= hoje) {
            if (edtDataBase->Date() < original) falha = u8("A Data Base não pode ser menor que a data de vencimento!");
        } else if (edtDataBase->Date() < hoje) {
            falha = u8("A Data Base não pode ser menor que a data corrente!");
        }
        if (!falha.isEmpty()) {
            MessageDlg(falha, MsgDlgType::mtInformation, mbOK);
            if (ImpressaoBoletoPelaTelaTituloReceber) {
                InsereInconsistencia(SequencialTitulo, falha);
                Close();
            }
            return;
        }
    }
    try {
        // 5.
        const QString tipo = Sql(QString::fromUtf8(BoletoTitulo_TipoRemessa_SQL)).Bind("TITULO_RECEBER", SequencialTitulo).Text();
        const bool online = tipo == QLatin1String("PM") || tipo == QLatin1String("PA") || tipo == QLatin1String("PB");
        if (!online) {
            // 6.
            if (NovoBoletoGerado) {
                if (!Rotas.ImprimeBoletoGerado(*Servico, SequencialTitulo, visualiza)) throw rtl::Exception(BoletoGeradoNaoImpresso(visualiza));
            } else {
                NovoBoletoGerado = Rotas.GerarBoleto(*Servico, QStringLiteral("M"), visualiza ? QStringLiteral("V") : QStringLiteral("I"),
                                                     rdgValorDocumento->ItemIndex(), edtDataBase->Date(), mmJustificativa->Text());
                // Stored but not opened or printed: the next try prints the stored slip.
                if (Servico->ImpressaoFalhou) {
                    NovoBoletoGerado = true;
                    throw rtl::Exception(BoletoGeradoNaoImpresso(visualiza));
                }
            }
        } else {
            // 7.
            abreRegistro();
            const QString numero = Q_ParametrosPlugBoleto->IsEmpty()
                                       ? QString()
                                       : Q_ParametrosPlugBoleto->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString().trimmed();
            if (!Q_ParametrosPlugBoleto->IsEmpty() && (numero.isEmpty() || numero == QLatin1String("."))) {
                GeraNossoNumeroPlugBoleto(SequencialTitulo);
                abreRegistro();
            }
            Rotas.IncluiBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco);
            Q_SolicitaPlugBoleto->Close();
            Q_SolicitaPlugBoleto->Open();
            Rotas.GeraPDFBoletoPlugBoleto(Q_SolicitaPlugBoleto, mmJustificativa->Text());
            const bool detalheVisivel = Detalhe && Detalhe->isVisible();
            if (visualiza) {
                if (detalheVisivel) {
                    Detalhe->qryTituloReceberBoleto->Close();
                    Detalhe->qryTituloReceberBoleto->Open();
                }
                if (!Rotas.ImprimeBoletoGerado(*Servico, SequencialTitulo, true)) throw rtl::Exception(BoletoGeradoNaoImpresso(true));
            } else {
                Q_SolicitaPlugBoleto->First();
                Rotas.ImprimeBoletosPlugBoleto(Q_SolicitaPlugBoleto);
                if (detalheVisivel) {
                    Detalhe->qryTituloReceberBoleto->Close();
                    Detalhe->qryTituloReceberBoleto->Open();
                }
            }
        }
        // 8.
        rdgValorDocumento->setEnabled(false);
        if (ImpressaoBoletoPelaTelaTituloReceber) {
            if (Detalhe) Detalhe->vErroHomologacao = Servico->VDivergenciaHomologacao;
            Close();
        }
    } catch (const rtl::EAbort&) {
        if (ImpressaoBoletoPelaTelaTituloReceber) return Close();
        throw;
    } catch (const std::exception& e) {
        if (!ImpressaoBoletoPelaTelaTituloReceber) {
            MessageDlg(MensagemDoErro(e), MsgDlgType::mtError, mbOK);
            rtl::Abort();
        }
        registraErro(MensagemDoErro(e));
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto::B_EnviaClick(QObject*) {
    if (!B_Envia->isEnabled()) return;
    if (NovoBoletoGerado) {
        if (Rotas.GerarNotificacaoEnvioBoleto(*Servico, SequencialTitulo))
            MessageDlg(u8(kNotificacaoOk), MsgDlgType::mtInformation, mbOK);
        else
            MessageDlg(u8("Não foi possível gerar a notificação. Verifique se o email do destinatário para o tipo Financeiro está preenchido!"),
                       MsgDlgType::mtError, mbOK);
        return;
    }
    if (!edtDataBase->isReadOnly()) {
        if (!edtDataBase->Date().isValid()) Recusa(u8(kDataBase));
        if (mmJustificativa->Text().trimmed().length() < 10) Recusa(u8(kJustificativaEmail));
    }
    NovoBoletoGerado = Rotas.GerarBoleto(*Servico, QStringLiteral("M"), QStringLiteral("N"), rdgValorDocumento->ItemIndex(),
                                         edtDataBase->Date(), mmJustificativa->Text());
    if (!NovoBoletoGerado) return;
    if (Rotas.GerarNotificacaoEnvioBoleto(*Servico, SequencialTitulo))
        MessageDlg(u8(kNotificacaoOk), MsgDlgType::mtInformation, mbOK);
    else
        MessageDlg(u8("Falha ao gerar Notificação de Envio de E-mail."), MsgDlgType::mtError, mbOK);
}

}  // namespace receivables
