#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QPointer>

#include <map>
#include <memory>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_PainelEDoc_Boletos.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Expedicao.h"
#include "edoc/U_PassosAposEnvio.h"
#include "edoc/acoes/U_eDoc_Nativo_PassosEnvio_SQL.h"
#include "frame/U_Erro.h"
#include "frame/U_VELMO.h"
#include "orders/U_CieloCheckout_Servico.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Decimal.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_EdocImpressaoBoleto_SQL.h"
#include "slips/U_PlugBoleto.h"
#include "slips/U_PlugBoletoLinhasPainel.h"

namespace edoc {

using platform::db::DataSet;
using platform::db::FieldType;
using platform::db::Query;
using platform::db::Sql;
using platform::ui::ExceptionMessage;

namespace {

// An error's text as the clerk reads it.
QString traduzido(const std::exception& e) { return velmo::TraduzMensagem(ExceptionMessage(e)); }

// A note whose step after the send failed goes back to processing, with the failure in red.
void voltaProcessamento(TPainelEDoc& p, long long nota, const std::exception& e) {
    try {
        setarNFeProcessamento(nota);
    } catch (const std::exception& e2) {
        p.exibirLog(ExceptionMessage(e2), clRed);
    }
    p.exibirLog(traduzido(e), clRed);
}

std::unique_ptr<orders::TCieloCheckout> checkout() {
    auto c = orders::CriaCieloCheckout();
    if (!c) throw rtl::Exception(QStringLiteral("A integração de vendas por cartão não está disponível nesta versão."));
    return c;
}

// A copy of the slip query's titles with what the slip service needs beyond it: each title's
// registration and whether its account's slip is approved (the environment it goes to).
void complementaTitulosPlugBoleto(DataSet& t, platform::db::MemTable& titulos) {
    titulos.CopyStructure(t);
    titulos.AddFieldDef(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO"), FieldType::String, 60);
    titulos.AddFieldDef(QStringLiteral("CONTA_HOMOLOGADA"), FieldType::Integer);
    titulos.Open();
    titulos.LoadFromDataSet(t);
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        Sql comp(ComplementoPlugBoleto_SQL, {{"SEQ_CONTA", titulos.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value()},
                                             {"SEQUENCIAL_TITULO_RECEBER", titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()}});
        Query& q = comp.Open();
        if (q.IsEmpty()) continue;
        titulos.Edit();
        titulos.FieldByName(QStringLiteral("ID_INTEGRACAO_PLUGBOLETO")).SetValue(q.Fields(0).Value());
        titulos.FieldByName(QStringLiteral("CONTA_HOMOLOGADA")).SetValue(q.Fields(1).Value());
        titulos.Post();
    }
    titulos.First();
}

}  // namespace

// ---- cards ----------------------------------------------------------------------------------

void consultarPagamentoCartao(TPainelEDoc& p, Query& selecao) {
    // 1. The notes about to be sent, not those already authorised.
    Sql vendas(Q_VendasCartao_SQL, {{"SITUACAO", QStringLiteral("D")}});
    Query& v = vendas.Open();
    if (v.IsEmpty()) return;
    std::unique_ptr<orders::TCieloCheckout> cielo;
    int recusadas = 0;
    const auto recusa = [&](long long nota, const QString& linha) {
        // Out of the batch: the note stays in typing until its payment is settled.
        Sql(RetiraNotaSelecao_SQL, {{"ID_NOTA", nota}}).Exec();
        ++recusadas;
        p.exibirLog(linha, clRed);
    };
    for (v.First(); !v.Eof(); v.Next()) {
        const long long nota = v.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        const QString pedido = platform::db::TextoCampo(v, "SEQUENCIAL_PEDIDO");
        try {
            // 2.
            if (!cielo) cielo = checkout();
            p.exibirLog(QStringLiteral("Integração Vendas Cartão - Consultando Pagamento ...") + platform::db::TextoCampo(v, "DOCUMENTO"), clBlack);
            QString json;
            const QString r = cielo->ConsultarPagamentoCheckoutOrderNumber(pedido, json);
            if (r != QLatin1String("OK")) throw rtl::Exception(r);
            // 3.
            Sql historico(Q_HistoricoTransacaoCartao_SQL, {{"SEQUENCIAL_PEDIDO", pedido.toLongLong()}});
            Query& h = historico.Open();
            const QString prefixo = QStringLiteral("A Pré Autorização do Cartão de Crédito do Pedido ") + pedido;
            if (h.IsEmpty()) {
                recusa(nota, prefixo + QStringLiteral(" não foi encontrada!"));
                continue;
            }
            const QDateTime vigencia = h.FieldByName(QStringLiteral("VIGENCIA_AUTORIZACAO")).AsDateTime();
            const int status = int(h.FieldByName(QStringLiteral("STATUS")).AsInteger());
            const rtl::Decimal total = v.FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal();
            const rtl::Decimal valor = h.FieldByName(QStringLiteral("VALOR")).AsDecimal();
            if (velmo::RetornaDataServidor() > vigencia)
                recusa(nota, prefixo + QStringLiteral(" expirou!"));
            else if (status != 2 && status != 7)
                recusa(nota, prefixo + QStringLiteral(" está com status (") + platform::db::TextoCampo(h, "DESCRICAO_STATUS") + u')');
            else if (total > valor)
                recusa(nota, QStringLiteral("O Valor da Nota Fiscal (") + rtl::FormatFloat(QStringLiteral("#,##0.00"), total) +
                                 QStringLiteral(") ultrapassa o valor Pré Autorizado no Cartão de Crédito (") +
                                 rtl::FormatFloat(QStringLiteral("#,##0.00"), valor) + u')');
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // 4.
            recusa(nota, traduzido(e));
        }
    }
    if (recusadas == 0) return;
    selecao.Close();
    selecao.Open();
    // Nothing left to send: the send ends with the lines above.
    if (selecao.IsEmpty()) rtl::Abort();
}

void capturarTransacaoCartao(TPainelEDoc& p) {
    Sql vendas(Q_VendasCartao_SQL, {{"SITUACAO", QStringLiteral("A")}});
    Query& v = vendas.Open();
    if (v.IsEmpty()) return;
    std::unique_ptr<orders::TCieloCheckout> cielo;
    for (v.First(); !v.Eof(); v.Next()) {
        const long long nota = v.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        try {
            if (!cielo) cielo = checkout();
            p.exibirLog(QStringLiteral("Integração Vendas Cartão - Atualizando valor da transação ...") + platform::db::TextoCampo(v, "DOCUMENTO"), clBlack);
            QString json;
            const QString r = cielo->CapturarTransacao(platform::db::TextoCampo(v, "SEQUENCIAL_PEDIDO"), json);
            if (r != QLatin1String("OK")) throw rtl::Exception(r);
            p.exibirLog(QStringLiteral("Integração Vendas Cartão - Transação OK"), clGreen);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Neither captured nor taken as authorised until it is resolved.
            voltaProcessamento(p, nota, e);
        }
    }
}

// ---- the payment supplier ------------------------------------------------------------------------

namespace {

// The notes of key 1 of supplier customers, all of them (0) or those that may be billed (1).
template <class F>
void paraCadaNotaSupplier(int filtrarAutorizada, F&& passo) {
    Sql clientes(Q_SupplierPayClientes_SQL, {{"FILTRARAUTORIZADA", filtrarAutorizada}});
    Query& c = clientes.Open();
    for (c.First(); !c.Eof(); c.Next()) passo(c.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(), platform::db::TextoCampo(c, "DOCUMENTO"));
}

}  // namespace

void validarPreAutorizacaoSupplierPay(TPainelEDoc& p) {
    paraCadaNotaSupplier(0, [&](long long nota, const QString& documento) {
        p.exibirLog(QStringLiteral("Supplier Pay - Validando Pré-Autorizações...") + documento, clBlack);
        try {
            Sql(Q_SupplierPayPreAutorizacao_SQL, {{"p_id_nota_fiscal", nota}}).Exec();
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            throw rtl::Exception(traduzido(e));
        }
        p.exibirLog(QString(), clGreen);
        p.exibirLog(QStringLiteral("Supplier Pay - Pré-Autorizações - Ok"), clGreen);
    });
}

void enviarFaturamentoSupplierPay(TPainelEDoc& p) {
    paraCadaNotaSupplier(1, [&](long long nota, const QString& documento) {
        p.exibirLog(QStringLiteral("Supplier Pay - Enviando Faturamento ...") + documento, clBlack);
        try {
            Sql(Q_SupplierPayFaturamento_SQL, {{"p_id_nota_fiscal", nota}}).Exec();
            p.exibirLog(QStringLiteral("Supplier Pay - Faturamento OK"), clGreen);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // Left in processing: the resolve sends the billing again.
            voltaProcessamento(p, nota, e);
        }
    });
}

void solicitarBoletosSupplierPay(TPainelEDoc& p) {
    paraCadaNotaSupplier(1, [&](long long nota, const QString& documento) {
        p.exibirLog(QStringLiteral("Supplier Pay - Solicitando Boletos ...") + documento, clBlack);
        try {
            Sql(Q_SupplierPayBoletos_SQL, {{"p_id_nota_fiscal", nota}}).Exec();
            p.exibirLog(QStringLiteral("Supplier Pay - Boletos Ok"), clGreen);
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            p.exibirLog(traduzido(e), clRed);
        }
    });
}

void cancelarFaturamentoSupplierPay(TPainelEDoc& p, long long idNota) {
    if (Sql(Q_SupplierNotaCancelamento_SQL, {{"id_nota_fiscal", idNota}}).Value().isNull()) return;
    p.exibirLog(QStringLiteral("Supplier Pay - Solicitando Cancelamento ..."), clBlack);
    try {
        platform::db::EmTransacao(platform::db::Database::byName(QStringLiteral("Data_Base")),
                                  [&] { Sql(Q_SupplierPayCancelamento_SQL, {{"p_id_nota_fiscal", idNota}}).Exec(); });
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        setarNFeProcessamento(idNota);
        throw rtl::Exception(traduzido(e));
    }
    p.exibirLog(QStringLiteral("Supplier Pay - Cancelamento Ok"), clGreen);
}

// ---- slips ----------------------------------------------------------------------------------

bool verificarContasBoleto(bool semTitulosFalha) {
    Sql contas(ContasBoleto_SQL, {});
    Query& q = contas.Open();
    if (semTitulosFalha && q.IsEmpty()) return false;
    for (q.First(); !q.Eof(); q.Next()) {
        if (!platform::db::TextoCampo(q, "SUPPLIER").trimmed().isEmpty()) continue;
        if (!velmo::VerificaHomologacaoBoleto(platform::db::TextoCampo(q, "CONTA"), true, q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger(),
                                             q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger()))
            return false;
    }
    return true;
}

// The remittance type of the slips of the tab the panel shows; a panel without slip lists makes
// its slips here.
QString tipoRemessaBoletos(TPainelEDoc& p) { return p.Boletos ? p.Boletos->retornarTipoRemessaBoleto() : QStringLiteral("SM"); }

void gerarEnviarBoletos(TPainelEDoc& p, Query& notas, int operacao, bool semTitulosFalha) {
    try {
        rtl::ScopeExit limpa{[] {
            velmo::LimpaClausulaIn(7);
            velmo::LimpaClausulaIn(9);
        }};
        // 1.
        velmo::LimpaClausulaIn(7);
        QList<long long> ids;
        for (notas.First(); !notas.Eof(); notas.Next()) ids << notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
        if (ids.isEmpty()) return;
        QStringList lista;
        for (long long id : ids) lista << QString::number(id);
        Sql origens(OrigemNotas_SQL, {{"IDS", u'{' + lista.join(u',') + u'}'}});
        Query& o = origens.Open();
        const long long empresa = o.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
        const bool devolucoes = devolucaoEntradaBoleto(empresa);
        // 2. The query's situation as the panel lists it; origin and company as stored.
        QList<long long> autorizadas;
        bool ultimaDevolucao = false;
        for (notas.First(); !notas.Eof(); notas.Next()) {
            const long long id = notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger();
            const bool devolucao = o.Locate(QStringLiteral("ID_NOTA_FISCAL"), id) && platform::db::TextoCampo(o, "ORIGEM") == QLatin1String("DE");
            ultimaDevolucao = devolucao;
            if (!platform::db::TextoCampo(notas, "SITUACAO").startsWith(u'A')) continue;
            if (!devolucao || devolucoes) autorizadas << id;
        }
        velmo::InsereClausulaInNumeros(7, autorizadas);
        // 3. Duplicates get no slip.
        velmo::LimpaClausulaIn(9);
        Sql documentos(Q_Documentos_Financeiros_SQL, {});
        Query& d = documentos.Open();
        QList<long long> saidas;
        for (d.First(); !d.Eof(); d.Next())
            if (platform::db::TextoCampo(d, "DUPLICATA") != QLatin1String("S")) saidas << d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger();
        velmo::InsereClausulaInNumeros(9, saidas);
        // 4.
        if (saidas.isEmpty() || tipoRemessaBoletos(p) != QLatin1String("SM")) return;
        // The type's query used key 9 for the notes of the selection; it is the slips' again.
        velmo::LimpaClausulaIn(9);
        velmo::InsereClausulaInNumeros(9, saidas);
        d.First();
        auto* tela = platform::ui::Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);
        slips::F_eDocImpressaoBoleto = tela;
        rtl::ScopeExit libera{[tela] { tela->Free(); }};
        tela->Empresa = d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        tela->SetEnviaBoletoApenasSeNaoExistir(1);
        auto op = operacao == 1 ? billing::TOperacaoBoleto::opReenviar : billing::TOperacaoBoleto::opEnviar;
        if (ultimaDevolucao && devolucoes) {
            tela->NotaDevolucao = 1;
            op = billing::TOperacaoBoleto::opVisualizar;
        }
        p.exibirLog(QString(), clBlack);
        if (verificarContasBoleto(semTitulosFalha)) {
            p.exibirLog(QStringLiteral("Iniciando geração e envio dos Boletos..."), clBlack);
            bool gerados = false;
            try {
                gerados = tela->GerenciarGeracaoBoleto(op, true, false);
            } catch (const rtl::EAbort&) {
                // The slip screen has told its reason; the send goes on without the slips.
            }
            if (gerados)
                p.exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), clGreen);
            else
                p.exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), clRed);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 5.
        p.exibirLog(ExceptionMessage(e), clRed);
    }
}

void gerarBoletosNotas(TPainelEDoc& p, Query& notas, bool semTitulosFalha) {
    try {
        // 1.
        notas.Close();
        notas.Open();
        const QString tipo = tipoRemessaBoletos(p);
        // 2.
        if (tipo == QLatin1String("PM") || tipo == QLatin1String("PA") || tipo == QLatin1String("PG"))
            return p.Boletos->incluirBoletosPlugBoleto();
        // 3.
        if (tipo == QLatin1String("SM")) {
            notas.First();
            gerarEnviarBoletos(p, notas, platform::db::TextoCampo(notas, "LINHA_DIGITAVEL").isEmpty() ? 0 : 1, semTitulosFalha);
        }
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        p.exibirLog(ExceptionMessage(e), clRed);
    }
}

// ---- the expedition e-mail --------------------------------------------------------------------

void enviarArquivoExpedicaoEmail(TPainelEDoc& p, const QString& pastaTemp) {
    ArquivoLayoutExpedicao arquivo([&p](const QString& t, TColor cor) { p.exibirLog(t, cor); }, pastaTemp);
    Sql enviadas(NotasExpedicao_SQL, {});
    Query& notas = enviadas.Open();
    bool configurado = false;
    // A load's notes share few customers and fewer layouts: each is read once in the run.
    struct Cliente {
        bool existe = false, envia = false;
        QVariant layout;
    };
    std::map<long long, Cliente> clientes;
    std::map<long long, QString> situacoes;
    std::map<long long, std::unique_ptr<Sql>> camposLayout;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        try {
            // 1.
            arquivo.FcontrolaExibicaoMSGExpedicao = 0;
            const QVariant entidade = notas.FieldByName(QStringLiteral("ID_ENTIDADE_DEST")).Value();
            auto ic = clientes.find(entidade.toLongLong());
            if (ic == clientes.end()) {
                Cliente novo;
                Sql cliente(ClienteExpedicao_SQL, {{"ID_ENTIDADE", entidade}});
                Query& c = cliente.Open();
                if (!c.IsEmpty()) {
                    novo.existe = true;
                    novo.layout = c.FieldByName(QStringLiteral("ID_LAYOUT_ARQUIVO_EXP_REC")).Value();
                    novo.envia = c.FieldByName(QStringLiteral("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")).AsInteger() == 1;
                }
                ic = clientes.emplace(entidade.toLongLong(), novo).first;
            }
            const Cliente& c = ic->second;
            if (!c.existe) continue;
            const QVariant layout = c.layout;
            const bool envia = c.envia;
            if (layout.isNull()) continue;
            // 2.
            auto is = situacoes.find(layout.toLongLong());
            if (is == situacoes.end())
                is = situacoes.emplace(layout.toLongLong(), Sql(Q_VerificaLayoutExp_SQL, {{"ID_LAYOUT_PARAMETO", layout}}).Text()).first;
            const QString& situacao = is->second;
            const QString inicio = QStringLiteral("Arquivo Expedição não enviado porque o Layout ") + layout.toString() +
                                   QStringLiteral(" parametrizado nas Preferências do Cliente ") + entidade.toString();
            if (situacao == QLatin1String("A")) {
                p.exibirLog(inicio + QStringLiteral(" não está Ativo."), clRed);
                continue;
            }
            if (situacao == QLatin1String("B")) {
                p.exibirLog(inicio + QStringLiteral(" não é do tipo Expedição."), clRed);
                continue;
            }
            // 3.
            if (!envia) continue;
            if (!configurado) {
                p.exibirLog(QStringLiteral("Configurando Layout Da Expedição para envio de email..."), clBlack);
                p.exibirLog(QStringLiteral("Carregando parâmetros..."), clBlack);
                configurado = true;
            }
            auto& campos = camposLayout[layout.toLongLong()];
            if (!campos) {
                campos = std::make_unique<Sql>(Q_LayoutArquivoCampos_SQL, platform::db::Params{{"ID_LAYOUT_ARQUIVO_EXP_REC", layout}});
                campos->Open();
            }
            Query& q = campos->query();
            if (q.IsEmpty()) continue;
            q.First();
            arquivo.GeraArquivoLayoutExpedicao(q, platform::db::TextoCampo(notas, "NUMERO_DOCUMENTO"), notas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(),
                                              platform::db::TextoCampo(notas, "NOME_DEST"), layout.toLongLong(),
                                              notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(), entidade.toLongLong());
        } catch (const rtl::EAbort&) {
            throw;
        } catch (const std::exception& e) {
            // One customer's layout does not keep the others' files from going.
            p.exibirLog(ExceptionMessage(e), clRed);
        }
    }
    // 4.
    if (arquivo.FcontrolaExibicaoMSGExpedicao == 1 && arquivo.vExisteAutoTexto)
        p.exibirLog(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), clBlack);
}

// ---- the note refresh ---------------------------------------------------------------------------

void atualizarDadosNota(DataSet* ativa, long long idNota, Query* notas) {
    Sql dados(DadosNota_SQL, {{"ID_NOTA_FISCAL", idNota}});
    Query& d = dados.Open();
    if (d.IsEmpty()) return;
    const auto escreve = [&](DataSet& ds) {
        if (!ds.Active()) return;
        ds.Edit();
        for (const char* c : {"NUMERO_DOCUMENTO", "SERIE", "CHAVE_ACESSO"})
            if (auto* f = ds.FindField(QString::fromLatin1(c))) f->SetValue(d.FieldByName(QString::fromLatin1(c)).Value());
        ds.Post();
    };
    if (ativa && ativa->Active()) {
        platform::db::ControlsOff off{*ativa, platform::db::ControlsOff::KeepRecord};
        if (ativa->Locate(QStringLiteral("ID_NOTA_FISCAL"), idNota)) escreve(*ativa);
    }
    if (notas && notas->Active() && notas->FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger() == idNota) escreve(*notas);
    QApplication::processEvents();
}

void atualizarDadosNota(TF_eDoc_Nativo& p, long long idNota, Query* notas) { atualizarDadosNota(p.queryAtiva(), idNota, notas); }

void RegistraPassosEnvioNFe() {
    GanchosEnvioNFe& g = GanchosEnvio();
    g.ValidarPreAutorizacaoCartao = [](TF_eDoc_Nativo& p, Query& selecao) { consultarPagamentoCartao(p, selecao); };
    g.CapturarCartao = [](TF_eDoc_Nativo& p, Query&) { capturarTransacaoCartao(p); };
    g.GerarBoletos = [](TF_eDoc_Nativo& p, Query& selecao) { gerarBoletosNotas(p, selecao); };
    g.EmailExpedicao = [](TF_eDoc_Nativo& p, Query&) { enviarArquivoExpedicaoEmail(p, p.GetNomeDiretorioTemp()); };
    g.AtualizaNotaListas = [](TF_eDoc_Nativo& p, long long idNota) { atualizarDadosNota(p, idNota, p.Q_NFeSelecionada); };
    Ganchos().GerarEnviarBoletos = [](TF_eDoc_Nativo& p, Query& selecao, int operacao) { gerarEnviarBoletos(p, selecao, operacao); };
    g.ValidarPreAutorizacaoSupplierPay = [](TF_eDoc_Nativo& p, Query&) { validarPreAutorizacaoSupplierPay(p); };
    g.EnviarFaturamentoSupplierPay = [](TF_eDoc_Nativo& p, Query&) { enviarFaturamentoSupplierPay(p); };
    g.SolicitarBoletosSupplierPay = [](TF_eDoc_Nativo& p, Query&) { solicitarBoletosSupplierPay(p); };
    g.CancelarSupplierPay = [](TF_eDoc_Nativo& p, long long idNota) { cancelarFaturamentoSupplierPay(p, idNota); };

    // The document-server panel runs the same steps.
    PassosAposEnvioNFe& s = PassosAposEnvio();
    s.ValidarPreAutorizacaoSupplierPay = validarPreAutorizacaoSupplierPay;
    s.EnviarFaturamentoSupplierPay = enviarFaturamentoSupplierPay;
    s.SolicitarBoletosSupplierPay = solicitarBoletosSupplierPay;
    s.CancelarFaturamentoSupplierPay = cancelarFaturamentoSupplierPay;
    // Its approval check fails when the notes have no titles: no slip screen is made for them.
    s.GerarBoletosNotas = [](TPainelEDoc& p, Query& notas) { gerarBoletosNotas(p, notas, true); };
    s.GerarEnviarBoletos = [](TPainelEDoc& p, Query& notas, int operacao) { gerarEnviarBoletos(p, notas, operacao, true); };
    s.VerificarHomologacaoBoletosNotas = [] { return verificarContasBoleto(true); };
    s.EnviarArquivoExpedicaoEmail = enviarArquivoExpedicaoEmail;
    // Its own slip datasets reach the slip service through these.
    s.SqlParametrosPlugBoleto = QString::fromUtf8(slips::Q_Impressao_Boleto_Laser_SQL);
    s.RegistraBoletosPlugBoleto = [](TPainelEDoc& painel, DataSet& t, DataSet& observacoes) {
        platform::db::MemTable titulos;
        complementaTitulosPlugBoleto(t, titulos);
        slips::IncluiBoletosPlugBoletoNoPainel(painel, &titulos, &observacoes);
    };
    s.GeraPDFBoletosPlugBoleto = [](DataSet& solicitados) {
        slips::GeraPDFBoletoPlugBoleto(&solicitados, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    };
    s.ImprimeBoletoGerado = [](long long titulo, bool visualizar) {
        auto* tela = platform::ui::Form::Create<slips::TF_eDocImpressaoBoleto>(nullptr);
        rtl::ScopeExit libera{[tela] { tela->Free(); }};
        return tela->ImprimeBoletoGerado(double(titulo), visualizar);
    };
    s.ConsultarPagamentoCartao = consultarPagamentoCartao;
    s.CapturarTransacaoCartao = capturarTransacaoCartao;
    s.AtualizarNumeracaoNota = [](DataSet* ativa, long long idNota, Query* notas) { atualizarDadosNota(ativa, idNota, notas); };
}

}  // namespace edoc
