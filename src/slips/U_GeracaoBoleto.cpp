// The slip run of the slip generation service, its e-mail notices and its registration with
// the billing run.
#include "slips/U_GeracaoBoleto.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSet>

#include "billing/U_Faturamento.h"
#include "edoc/U_PainelEDoc.h"
#include "frame/U_VELMO.h"
#include "integrations/U_Notify.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "slips/U_CobreBemX.h"
#include "slips/U_DuplicataBoleto.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_GeracaoBoleto_SQL.h"
#include "slips/U_MontagemBoleto.h"
#include "slips/U_ValidacaoHomologacaoBoleto.h"

namespace slips {

using platform::db::Query;
using platform::db::Sql;
using platform::ui::MessageDlg;
using platform::ui::MsgDlgType;

platform::ui::GlobalForm<TF_eDocImpressaoBoleto> F_eDocImpressaoBoleto;

namespace {

std::function<void()>& relatorioDivergencia() {
    static std::function<void()> f;
    return f;
}

Query* novaQuery(TF_eDocImpressaoBoleto& dono, std::unique_ptr<Query>& q, const char* nome, const char* sql) {
    q = std::make_unique<Query>(&dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q.get();
}

QString texto(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// The panel is on the screen with that page in front.
bool painelMostra(const edoc::TPainelEDoc* painel, bool nfe, bool nfse) {
    return painel && painel->Exibindo() &&
           ((nfe && painel->PaginaVisivel(painel->TabSheetNFe)) || (nfse && painel->PaginaVisivel(painel->TabSheetNFSe)));
}

// The document-server panel decides when it is on the screen; else the in-process one.
bool painelMostraPagina(bool nfe, bool nfse) {
    if (edoc::F_eDoc.Assigned() && edoc::F_eDoc->Exibindo()) return painelMostra(edoc::F_eDoc.get(), nfe, nfse);
    return painelMostra(edoc::F_eDoc_Nativo.get(), nfe, nfse);
}

}  // namespace

void CriaQueriesGeracao(TF_eDocImpressaoBoleto& s) {
    novaQuery(s, s.Q_Parametros, "Q_Parametros", Q_Parametros_SQL);
    novaQuery(s, s.Q_ParametrosFinanceiro, "Q_ParametrosFinanceiro", Q_ParametrosFinanceiro_SQL);
    novaQuery(s, s.Q_DadosCedente, "Q_DadosCedente", Q_DadosCedente_SQL);
    s.ppRpDuplicata = CriaRelatorioDuplicata(*novaQuery(s, s.Q_Duplicata, "Q_Duplicata", Q_Duplicata_SQL), &s);
}

void RegistraRelatorioDivergencia(std::function<void()> imprime) { relatorioDivergencia() = std::move(imprime); }

void TF_eDocImpressaoBoleto::falhaGeracao(const QString& mensagem) {
    if (ImpressaoBoletoPelaTelaTituloReceber) throw rtl::Exception(mensagem);
    MessageDlg(mensagem, MsgDlgType::mtError, platform::ui::mbOK);
    rtl::Abort();
}

bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar, bool SomenteLinhaDigitavel) {
    const bool visualizar = Operacao == TOperacaoBoleto::opVisualizar;
    const bool nfse = visualizar && (painelMostra(edoc::F_eDoc.get(), false, true) ||
                                     painelMostra(edoc::F_eDoc_Nativo.get(), false, true));
    return GerarBoleto(nfse ? QStringLiteral("M") : QStringLiteral("A"), visualizar ? QStringLiteral("I") : QStringLiteral("N"), 0,
                       QDate::currentDate(), QString(), false, Enviar, SomenteLinhaDigitavel);
}

QString TF_eDocImpressaoBoleto::MotivoFalhaBoletos() const {
    if (ImpressaoFalhou)
        return QStringLiteral("Os boletos foram gravados, mas não foi possível imprimir (abrir) o arquivo dos boletos. "
                              "Verifique a impressora e tente novamente.");
    return QStringLiteral("Não foi possível gerar os boletos das notas selecionadas!");
}

void TF_eDocImpressaoBoleto::abreParametrosGeracao() {
    auto& q = *Q_Impressao_Boleto_Laser;
    auto reabre = [](Query& p, const char* param, const QVariant& valor) {
        p.Close();
        p.ParamByName(QString::fromLatin1(param)).setValue(valor);
        p.Open();
    };
    reabre(*Q_ParametrosFinanceiro, "CODIGO_EMPRESA", q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    reabre(*Q_Parametros, "codigo_empresa", q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    reabre(*Q_DadosCedente, "EMPRESA", q.FieldByName(QStringLiteral("EMPRESA_LOCAL")).Value());
}

bool TF_eDocImpressaoBoleto::GerarBoleto(const QString& Origem, const QString& Operacao, int OpcaoValor, const QDate& DataBase,
                                          const QString& Justificativa, bool regerar, bool Enviar, bool SomenteLinhaDigitavel) {
    bool resultado = true;
    bool imprime = false;
    QStringList boletos;
    VDivergenciaHomologacao = false;
    ImpressaoFalhou = false;

    AbreConsultaBoletos(painelMostraPagina(true, true), Origem, OpcaoValor, QDateTime(DataBase, QTime()));
    auto& q = *Q_Impressao_Boleto_Laser;
    auto campo = [&](const char* nome) -> platform::db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    if (q.IsEmpty()) falhaGeracao(QStringLiteral("Não há boletos a serem impressos!"));
    if (campo("SUPPLIER_CODIGO_AUTORIZACAO").AsString().trimmed().isEmpty()) {
        if (campo("CODIGO_BANCO").IsNull())
            falhaGeracao(QStringLiteral("O título referente a nota ") + campo("NOTA_SAIDA").AsString() +
                         QStringLiteral(" não esta relacionado a nenhum banco!"));
        if (campo("CONTA_CORRENTE_DEFAULT").IsNull())
            falhaGeracao(QStringLiteral("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"));
    }
    // The PDF merging is linked in: there is no library to register before the run.
    abreParametrosGeracao();

    bool avisoHomologacao = false, divergencia = false;
    const bool automatico = Origem == QLatin1String("A");
    // The query lists a title once per note it is related to: its first row (its lowest note)
    // makes its slip, the others are passed over.
    QSet<qlonglong> feitos;
    for (q.First(); !q.Eof(); q.Next()) {
        const QVariant chave = campo("SEQUENCIAL_TITULO_RECEBER").Value();
        if (feitos.contains(chave.toLongLong())) continue;
        feitos.insert(chave.toLongLong());
        const double titulo = chave.toDouble();
        if (campo("SITUACAO_APROVACAO").AsString() != QLatin1String("A") && !SomenteLinhaDigitavel)
            falhaGeracao(QStringLiteral("Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída "
                                        "não autorizada!"));
        bool lista = true, envia = Enviar;
        if (automatico && Enviar && campo("NAO_EMITE_BOLETO_FATURAMENTO").AsInteger() == 1) {
            lista = envia = false;
        } else if (EnviaBoletoApenasSeNaoExistir() == 1) {
            lista = !ExisteBoletoGerado(chave);
            // Any title that gets a new slip prints the run, whatever the titles after it.
            if (lista) imprime = true;
        } else {
            imprime = true;
        }
        VDivergenciaHomologacao = false;
        V_PostoAgencia.clear();
        V_DadosAgenciaBoleto.clear();
        V_ObservacaoBoleto.clear();
        // A slip the supplier authorised is the one the customer holds.
        const bool reconstroi = regerar && campo("SUPPLIER_CODIGO_AUTORIZACAO").AsString().trimmed().isEmpty();

        QString caminho;
        bool constroi = reconstroi;
        if (!reconstroi) {
            caminho = carregarBoleto(titulo);
            if (caminho.isEmpty()) {
                constroi = true;
            } else if (Operacao == QLatin1String("N")) {
                resultado = GerarNotificacaoEnvioBoleto(titulo, envia);
                if (!resultado) imprime = false;
            } else {
                resultado = true;
            }
        }
        if (constroi) {
            caminho = constroiBoleto(Origem, OpcaoValor, Justificativa, envia, resultado, imprime, &avisoHomologacao);
            divergencia = divergencia || VDivergenciaHomologacao;
        }
        // A title the COM component printed has no slip to list; the titles after it still get theirs.
        if (lista && !caminho.isEmpty()) boletos << caminho;
    }
    if (imprime && Faturamento == 0) resultado = ImprimeBoletosGerados(boletos);
    // A title refused for its changed settings fails the run, whatever was printed.
    return resultado && !divergencia;
}

QString TF_eDocImpressaoBoleto::constroiBoleto(const QString& origem, int opcaoValor, const QString& justificativa, bool envia,
                                               bool& resultado, bool& imprime, bool* avisoHomologacao) {
    auto& q = *Q_Impressao_Boleto_Laser;
    const QVariant chave = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
    ContextoMontagemBoleto ctx;
    ctx.Parametros = Q_Parametros.get();
    ctx.ParametrosFinanceiro = Q_ParametrosFinanceiro.get();
    ctx.DadosCedente = Q_DadosCedente.get();
    ctx.Metodo_Faturamento = Metodo_Faturamento;
    ctx.Calculo_Mora = Calculo_Mora;
    ctx.OpcaoValor = opcaoValor;
    ctx.Origem = origem;
    BoletoMontado m;
    try {
        m = MontaBoleto(*this, ctx, gbBoleto, AvisoFaixaNossoNumero, avisoHomologacao);
    } catch (const platform::boleto::ErroBoleto& e) {
        falhaGeracao(e.message());
    } catch (const ErroCobreBemX& e) {
        falhaGeracao(e.message());
    }
    if (m.ImpressoCobreBemX) {
        // Printed by the component itself: no PDF to store, mail or merge.
        return QString();
    }
    V_PostoAgencia = m.PostoAgencia;
    V_DadosAgenciaBoleto = m.DadosAgenciaBoleto;
    V_ObservacaoBoleto = m.ObservacaoBoleto;
    if (ExisteDivergenciaHomologacao()) {
        // An approved account whose settings changed since: no slip goes out on them.
        VDivergenciaHomologacao = true;
        QFile::remove(m.CaminhoPdf);
        resultado = false;
        if (relatorioDivergencia()) relatorioDivergencia()();
        const QString mensagem =
            QStringLiteral("Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
        if (ImpressaoBoletoPelaTelaTituloReceber) throw rtl::Exception(mensagem);
        MessageDlg(mensagem, MsgDlgType::mtError, platform::ui::mbOK);
        return QString();
    }
    // Without a charge the slip clears the title's PIX data.
    const auto& pix = gbBoleto.QRCodePix;
    const QString chavePix = pix.QrCode.isEmpty() ? QString() : gbBoleto.EmissaoQrCode.ChavePIX;
    GravaBoletoGerado(m.CaminhoPdf, origem, chavePix, pix.IdTX, pix.idLocation, pix.QrCode,
                      m.MensagemInstrucao.join(QStringLiteral("\r\n")), m.LocalPagamento, m.LinhasInstrucao, m.LinhaDigitavel,
                      justificativa, q.FieldByName(QStringLiteral("VALOR")).AsDecimal(), chave);
    resultado = true;
    if (origem == QLatin1String("A")) {
        if (!GerarNotificacaoEnvioBoleto(chave.toDouble(), envia)) {
            imprime = false;
            resultado = false;
        }
    } else {
        GerarNotificacaoEnvioBoleto(chave.toDouble(), m.CaminhoPdf, envia);
    }
    return m.CaminhoPdf;
}

bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
    try {
        const QString caminho = carregarBoleto(SequencialTitulo);
        if (caminho.isEmpty()) return false;
        return Visualizar ? velmo::AbreArquivo(caminho) : velmo::ImprimeArquivo(caminho);
    } catch (...) {
        return false;
    }
}

bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const QStringList& Boletos) {
    try {
        const bool visualiza = Sql(QString::fromUtf8(ModoEmissaoDocumento_SQL)).Text() == QLatin1String("V");
        // A merge of an earlier run must not be opened for this one.
        const QString destino = velmo::RetornaDiretorioTemp() + QStringLiteral("Merge.pdf");
        QFile::remove(destino);
        ImpressaoFalhou = false;
        if (Boletos.isEmpty()) return true;
        QString caminho;
        velmo::JuntaArquivosPDF(Boletos, QStringLiteral("Merge.pdf"), caminho);
        // The slips are stored either way; a run whose file could not be opened or printed says so.
        const bool feito = !caminho.isEmpty() && QFileInfo::exists(caminho) &&
                           ((visualiza || Imprimir == 0) ? velmo::AbreArquivo(caminho) : velmo::ImprimeArquivo(caminho));
        ImpressaoFalhou = !feito;
        return feito;
    } catch (...) {
        ImpressaoFalhou = true;
        return false;
    }
}

// ---- the e-mail notice ---------------------------------------------------------------------

QString TF_eDocImpressaoBoleto::RetornaEmailsEntidade(const QVariant& idEntidade) {
    Sql s(QString::fromUtf8(qryEntidade_SQL));
    auto& q = s.Bind("id_entidade", idEntidade).Open();
    QStringList emails;
    for (q.First(); !q.Eof(); q.Next()) emails << q.FieldByName(QStringLiteral("email")).AsString();
    return emails.join(u';');
}

QString TF_eDocImpressaoBoleto::avisaEnderecoAusente(double titulo, bool semRemetente, bool semDestinatario) {
    Sql s(QString::fromUtf8(NotaFiscalTitulo_SQL));
    auto& nf = s.Bind("SEQUENCIAL_TITULO_RECEBER", QString::number((long long)titulo)).Open();
    const QString documento = QStringLiteral(" para a NFe ") + nf.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                              QStringLiteral(" série ") + nf.FieldByName(QStringLiteral("SERIE")).AsString();
    QStringList linhas;
    if (semRemetente) linhas << QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1)") + documento;
    if (semDestinatario)
        linhas << QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade)") + documento;
    return linhas.join(u'\n');
}

bool TF_eDocImpressaoBoleto::GerarNotificacaoEnvioBoleto(double SequencialTitulo, const QString& Caminho, bool Enviar) {
    if (!Enviar) return true;
    const long long titulo = (long long)SequencialTitulo;
    if (Sql(QString::fromUtf8(EmpresaEnviaEmailBoleto_SQL)).Bind("SEQUENCIAL_TITULO_RECEBER", titulo).Open().IsEmpty()) return true;

    Sql dados(QString::fromUtf8(qryDadosEmail_SQL));
    auto& qryDadosEmail = dados.Bind("SEQUENCIAL_TITULO_RECEBER", titulo).Open();
    edoc::TPainelEDoc* painel = edoc::PainelLog();
    if (qryDadosEmail.IsEmpty()) {
        const QString mensagem = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");
        if (painel)
            painel->exibirLog(mensagem, edoc::clRed);
        else if (ImpressaoBoletoPelaTelaTituloReceber)
            throw rtl::Exception(QStringLiteral("ATENÇÃO! ") + mensagem);
        else
            MessageDlg(QStringLiteral("ATENÇÃO! ") + mensagem, MsgDlgType::mtWarning, platform::ui::mbOK);
        return true;
    }
    auto valor = [&](const char* nome) { return qryDadosEmail.FieldByName(QString::fromLatin1(nome)).Value(); };
    const QString destinatarios = RetornaEmailsEntidade(valor("ID_ENTIDADE"));
    const QString remetente = texto(valor("REMETENTE_DEFAULT"));

    auto* notify = Form::Create<integrations::TF_Notify>(this);
    rtl::ScopeExit libera{[notify] { notify->Free(); }};
    integrations::TNotificacoes n;
    n.chave = titulo;
    n.tabela = QStringLiteral("VELMO_FIN.TITULO_RECEBER");
    n.remetente = remetente;
    n.destinatario = destinatarios;
    n.assunto = valor("ASSUNTO");
    n.mensagem = valor("MENSAGEM");
    n.nome = valor("RAZAO_SOCIAL");
    n.codigoEmpresa = valor("CODIGO_EMPRESA");
    n.idProcesso = valor("ID_PROCESSO_NOTIFICACAO");
    n.Entidade.idEntidade = valor("ID_ENTIDADE");
    const struct {
        const char* variavel;
        const char* coluna;
    } tags[] = {{"<EMPRESA_CNPJ>", "EMPRESA_CNPJ"},
                {"<EMPRESA_RAZAO_SOCIAL>", "EMPRESA_RAZAO_SOCIAL"},
                {"<EMPRESA_ENDERECO>", "EMPRESA_ENDERECO"},
                {"<EMPRESA_CEP>", "EMPRESA_CEP"},
                {"<EMPRESA_UF>", "EMPRESA_UF"},
                {"<EMPRESA_CIDADE>", "EMPRESA_CIDADE"},
                {"<CLIENTE_CNPJ>", "CLIENTE_CNPJ"},
                {"<CLIENTE_RAZAO_SOCIAL>", "RAZAO_SOCIAL"},
                {"<CLIENTE_LISTA_ATRASADOS>", nullptr},
                {"<CLIENTE_TOTAL_ATRASADOS>", nullptr},
                {"<CLIENTE_LISTA_VENCER>", nullptr},
                {"<CLIENTE_TOTAL_VENCER>", nullptr},
                {"<CLIENTE_LISTA_ABERTOS>", nullptr},
                {"<CLIENTE_TOTAL_ABERTOS>", nullptr},
                {"<CLIENTE_LIMITE_CREDITO>", nullptr},
                {"<CLIENTE_SALDO_LIMITE_CREDITO>", nullptr}};
    for (const auto& t : tags) n.Entidade.adicionarTag(QString::fromLatin1(t.variavel), t.coluna ? texto(valor(t.coluna)) : QString());
    n.Entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"),
                            qryDadosEmail.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date().toString(
                                QStringLiteral("dd/MM/yyyy")));
    n.Entidade.adicionarTag(QStringLiteral("<TITULO_NUMERO_NOTA>"), texto(valor("NOTA_SAIDA")));

    const QString caminho = Caminho.isEmpty() ? carregarBoleto(SequencialTitulo) : Caminho;
    if (!caminho.isEmpty()) {
        auto anexo = std::make_unique<integrations::TAnexo>();
        const QString nome = QFileInfo(caminho).fileName();
        anexo->nomeArquivo = nome;
        anexo->caminhoArquivo = caminho;
        anexo->tamanhoArquivo = notify->getTamanhoArquivoFormatado(caminho);
        n.ListaAnexos.emplace_back(nome, std::move(anexo));
        n.Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), nome);
    }

    if (!destinatarios.trimmed().isEmpty() && !remetente.trimmed().isEmpty())
        return notify->notificar({{QString::number(titulo), &n}});

    // A notice that cannot go out is said once per service, not queued in silence.
    const bool semRemetente = remetente.trimmed().isEmpty(), semDestinatario = destinatarios.trimmed().isEmpty();
    if (painel) {
        if (LogNotificacaoExibido) return true;
        for (const QString& linha : avisaEnderecoAusente(SequencialTitulo, semRemetente, semDestinatario).split(u'\n'))
            painel->exibirLog(linha, edoc::clRed);
        LogNotificacaoExibido = true;
        return false;
    }
    const QString mensagem = avisaEnderecoAusente(SequencialTitulo, semRemetente, semDestinatario);
    if (ImpressaoBoletoPelaTelaTituloReceber) throw rtl::Exception(mensagem);
    if (!LogNotificacaoExibido) MessageDlg(mensagem, MsgDlgType::mtWarning, platform::ui::mbOK);
    LogNotificacaoExibido = true;
    return false;
}

// ---- the billing run's slip step -------------------------------------------------------------

namespace {

// The slip service as the billing run drives it: the range warning is the billing screen's.
class ServicoBoletoFaturamento : public billing::TF_eDocImpressaoBoleto {
public:
    ServicoBoletoFaturamento() {
        servico_ = platform::ui::Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);
        F_eDocImpressaoBoleto = servico_;
        servico_->AvisoFaixaNossoNumero = [](const QVariant& banco, const QVariant& conta) {
            billing::TF_Faturamento::AcabouFaixaNN(banco, conta);
        };
    }
    ~ServicoBoletoFaturamento() override {
        if (servico_) servico_->Free();
    }
    bool GerenciarGeracaoBoleto(billing::TOperacaoBoleto operacao, bool enviar, bool somenteLinhaDigitavel) override {
        servico_->Faturamento = Faturamento;
        servico_->Empresa = Empresa;
        return servico_->GerenciarGeracaoBoleto(operacao, enviar, somenteLinhaDigitavel);
    }

private:
    QPointer<slips::TF_eDocImpressaoBoleto> servico_;
};

// The document-server panel, created without being shown while the service reads the notes.
class PainelFaturamento : public billing::TF_eDoc {
public:
    PainelFaturamento() {
        painel_ = platform::ui::Form::Create<edoc::TF_eDoc>(nullptr);
        edoc::F_eDoc = painel_;
    }
    ~PainelFaturamento() override {
        if (painel_) painel_->Free();
    }

private:
    QPointer<edoc::TF_eDoc> painel_;
};

}  // namespace

void RegistraImpressaoBoleto() {
    billing::RegistraImpressaoBoleto([] { return std::make_unique<ServicoBoletoFaturamento>(); });
    billing::RegistraEDoc([] { return std::make_unique<PainelFaturamento>(); });
}

}  // namespace slips
