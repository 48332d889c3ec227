// The save of the third-generation import screen: the shared frame of the second generation
// with this layout's checks before the transaction, its header values, its steps, and its
// closing: the note closed through the note screen, the supplier's NF-e confirmed at the
// authority, the clerk told and the note shown.
#include <QLayout>
#include <QRegularExpression>

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocFabrica.h"
#include "frame/U_NotaEntrada.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "purchase/DocumentoFornecedorSefaz.h"
#include "purchase/FechamentoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Grava_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Sql;

namespace {

// The messages hold accented letters in UTF-8; read as Latin-1, each would turn into two wrong
// characters.
QString textoV3(const char* s) { return QString::fromUtf8(s); }

}  // namespace

// ---- The steps a later build fills.

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CategoriaExigeOrdemCompra(qint64 categoria) {
    // The two names differ only in the case of the first letter: this one forwards the category to
    // the shared rule and does not call itself.
    return categoriaExigeOrdemCompra(double(categoria));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraDistribuicaoCustoAutomatica() { GeraDistribuicaoOrdemCompra(); }

// ---- The frame's steps for this layout.

// Checks 5-10.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::confereAntesDaTransacao() {
    // The checks run in sequence and none returns after a refusal, so they count on recusa leaving
    // the function.
    auto recusaInformacao = [this](const char* texto) { recusa(textoV3(texto), textoV3(".:: Informação ::.")); };
    const qint64 categoria = SeqCategoriaEntrada().toLongLong();
    // isVisibleTo asks whether the box would show if the form did, so the rule also works while
    // the form itself is hidden. A row in the order list or any text in the memo satisfies it.
    if (gbOrdemCompra->isVisibleTo(this) && CategoriaExigeOrdemCompra(categoria) && RxMemoryOrdemCompra->IsEmpty() &&
        Memo_OrdemCompra->Text().trimmed().isEmpty())
        recusaInformacao("Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório.");
    if (contrato_despesa == 1) {
        bool inteiro = false;
        const int contrato = edtContrato->text().trimmed().toInt(&inteiro);
        // Empty text, letters and numbers too large for an int all fail the conversion; a typed 0
        // converts but names no contract, so it is refused too.
        if (!inteiro || contrato == 0)
            recusaInformacao("Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é Obrigatório.");
        // The same day passes: a note entered on the 10th may fall due on the 10th, but not on the
        // 9th.
        if (!edtDataVencimento->Date().isValid() || edtDataVencimento->Date() < edt_Data->Date())
            recusaInformacao("Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da "
                                     "parcela do título do contrato");
    }
    if (ordem_compra_animais == 1 && RxMemoryOcAnimais->IsEmpty())
        recusaInformacao("Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é Obrigatório.");
    if (solicita_boletim_ocorrencia == 1 && RxMemoryBO->IsEmpty())
        recusaInformacao("Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é Obrigatório.");
    // The titles of an unattended entry came from its parameters: taken as they are.
    auto& t = *RxMTitulos;
    // The question comes last in the condition, so it is asked only when a title exists, its
    // supplier differs and a clerk is present. Answering no becomes a refusal.
    if (!t.IsEmpty() && t.FieldByName(QStringLiteral("Fornecedor")).AsInteger() != codFornecNf && !velmo::ImportacaoXMLEmAndamento &&
        !Confirma(textoV3("O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\rDeseja realmente "
                          "importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?")))
        recusaInformacao("Operação não realizada!");
    // The remaining checks concern the notes a CT-e refers to; other documents are done here.
    if (EspecieDocumentoXML != QLatin1String("CTe")) return;
    auto& r = *RxMemoryDocRelacionados;
    platform::db::ControlsOff quieto(r, platform::db::ControlsOff::KeepRecord);
    for (r.First(); !r.Eof(); r.Next()) {
        const QString chave = r.FieldByName(QStringLiteral("chaveacesso")).AsString().trimmed();
        // A paper note has no key to find among the company's notes.
        if (chave.isEmpty()) continue;
        // The search is limited to the note's company, so the same key booked under another
        // company does not count.
        Sql busca(Q_BuscaNotaEntradaSaida_SQL, {{"CHAVE", chave}, {"CODIGO_EMPRESA", CodigoEmpresa}});
        auto& q = busca.Open();
        const QString linhaChave = textoV3("\rChave de acesso: ") + chave + u'\r';
        // The lines below read the found row, so recusaGravacao must not return when there is
        // none.
        if (q.Eof())
            recusaGravacao(textoV3("Atenção! Não foi encontrada a Nota de Entrada ou Saída correspondente a Nota informada em \"Documentos "
                           "Referenciados\"!") +
                       linhaChave + textoV3("É necessário lança-la primeiro."),
                   MsgDlgType::mtError);
        const QString tipo = q.FieldByName(QStringLiteral("TIPO")).AsString();
        const QString situacao = q.FieldByName(QStringLiteral("SITUACAO")).AsString().trimmed();
        // What is required depends on the kind found: an entry note (E) must be in situation F, an
        // outgoing one (S) in situation I. The first note that fails stops the save.
        if (tipo == QLatin1String("E") && situacao != QLatin1String("F"))
            recusaGravacao(textoV3("Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\" não está "
                           "\"FECHADA\"!") +
                       linhaChave + textoV3("É necessário fechar essa nota primeiro."),
                   MsgDlgType::mtError);
        if (tipo == QLatin1String("S") && situacao != QLatin1String("I"))
            recusaGravacao(textoV3("Atenção! A Nota de Saida correspondente a Nota informada em \"Documentos Referenciados\" não está "
                           "\"AUTORIZADA\"!") +
                       linhaChave + textoV3("É necessário verificar a situação da nota primeiro."),
                   MsgDlgType::mtError);
    }
}

// The grid's rule (the supplier's state against the company's, the category's interstate
// exception), its text after the document's number.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::confereCfopGravacao() { validaCfopItem(nNF); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::confereLinhaGravacao() {
    // The link is tested, not the typed number, because only a remittance found by
    // RxMemoryDataNotaRemessaValidate fills it. The row tested is the current one.
    if (vRealizaApontamentoRetornoNotaRemessa == 1 && RxMemoryData->FieldByName(QStringLiteral("SequencialNotaSaida")).IsNull())
        recusa(textoV3("Existe campo Nota Remessa que deve ser informado."), textoV3(".:: Informação ::."));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraDistribuicoesGravacao() {
    // The distribution from the orders comes first, the one for several CT-e is made only in an
    // unattended import, and freight follows. The material list is gathered last because it reads
    // the rows these steps leave.
    geraDistribuicaoCustoAutomatica();
    if (velmo::ImportacaoXMLEmAndamento) geraDistribuicaoCustoMultiCte();
    geraDistribuicaoCustoFrete();
    // The materials whose lines came from orders, whatever the clerk did to them since.
    freteNasLinhas_.clear();
    auto& c = *RxMDistribuicaoCusto;
    // With a filter on, the walk would miss the materials it hides.
    c.SetFiltered(false);
    platform::db::ControlsOff quieto(c);
    for (c.First(); !c.Eof(); c.Next())
        if (c.FieldByName(QStringLiteral("DaOrdemCompra")).AsInteger() == 1) freteNasLinhas_.insert(c.FieldByName(QStringLiteral("ProdutoPara")).AsString());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::completaCabecalhoGravacao(platform::db::Params& valores) {
    const bool cte = EspecieDocumentoXML == QLatin1String("CTe");
    // The amount goes to one side only. A service worth 250.00 is stored with TOTAL_PRODUTOS 0 and
    // VALOR_SERVICO 250.00; under any other category the products' total is stored and the service
    // is 0.
    if (vCategoriaServico != 0) {
        // A CT-e has its own service value; for other documents the products' total is taken as
        // the service's worth.
        const QString servico = cte ? valorServico : TotalProdutos;
        // The document must state what the service is worth: 0 would be a guess.
        if (servico.trimmed().isEmpty())
            throw rtl::Exception(textoV3("O documento não informa o valor do serviço, exigido pela categoria de serviço."));
        valores.byName(QStringLiteral("TOTAL_PRODUTOS")).setValue(QStringLiteral("0"));
        valores.byName(QStringLiteral("VALOR_SERVICO")).setValue(ValorXML(servico).toString());
    } else {
        valores.byName(QStringLiteral("TOTAL_PRODUTOS")).setValue(ValorXML(TotalProdutos).toString());
        valores.byName(QStringLiteral("VALOR_SERVICO")).setValue(QStringLiteral("0"));
    }
    // Below 1 no modality was chosen, and the parameter keeps what it already held.
    if (vIdModalidadeTransporte >= 1) valores.byName(QStringLiteral("ID_MODALIDADE_TRANSPORTE")).setValue(vIdModalidadeTransporte);
    if (contrato_despesa == 1) {
        // confereAntesDaTransacao has already refused a missing or zero contract and an invalid
        // due date, so both can be converted here without another test.
        valores.byName(QStringLiteral("ID_CONTRATO")).setValue(edtContrato->text().trimmed().toLongLong());
        valores.byName(QStringLiteral("VENCIMENTO_PARCELA")).setValue(QDateTime(edtDataVencimento->Date(), QTime(0, 0)));
    }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaVinculosNota(qint64 nota) {
    // The save can run without a note screen, so the navigator is tested before its detail
    // receives the new note.
    if (auto* navegador = navegadorGravacao()) navegador->Detalhe()->SequenceNotaEntradaImportacao = nota;
    gravaOrdensCompraAnimais(nota);
    gravaBoletinsOcorrencia(nota);
    // abreNotaGerada reads this flag after the commit. Left over from an earlier note, it would
    // report this one as inconsistent.
    velmo::ImportacaoComInconsistencia = false;
}

// A refusal always leaves as an exception: unattended, AlmoxarifadoPermitido throws its own text;
// with a clerk, its false becomes GravacaoInterrompida. The code is passed as text, which keeps
// leading zeros.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaAlmoxarifadoMaterial(const QString& material, const QVariant& almoxarifado) {
    // The check told the clerk why: the save stops without a second box.
    if (!AlmoxarifadoPermitido(almoxarifado.toDouble(), material)) throw GravacaoInterrompida();
    return true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::validaUnidadeGravacao(const QString& unidade) {
    // With a clerk the V2 check applies. An unattended import throws instead, with the document's
    // number in front so that the message tells which document failed.
    if (!velmo::ImportacaoXMLEmAndamento) return TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo::validaUnidadeGravacao(unidade);
    if (Sql(Q_UnidadeMedidaExiste_SQL, {{"UNIDADE", unidade}}).Value().isNull())
        throw rtl::Exception(nNF + textoV3(" - Unidade de Medida informada não existe! Por Favor verifique!"));
}

// The text as the document's lines joined by CR LF, whole.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaArquivoXML(qint64 nota) {
    // Splitting on either line ending gives a uniform result. Splitting on LF alone would leave
    // the old CR in place and produce CR CR LF.
    const QString texto = QString::fromUtf8(XMLDocument1.XML).split(QRegularExpression(QStringLiteral("\r?\n"))).join(QStringLiteral("\r\n"));
    Sql(Q_GravaXML_SQL, {{"ARQUIVO_XML", texto}, {"SEQUENCIAL_NOTA_ENTRADA", nota}}).Exec();
}

// ---- After the commit.

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::abreNotaGerada(qint64 nota) {
    // The commit is already done here, so nothing below can undo the note; failures only change
    // what is reported.
    const bool comUsuario = !velmo::ImportacaoXMLEmAndamento;
    velmo::NotaGeradaPorXML = true;
    TF_Nota_Entrada_Novo* navegador = navegadorGravacao();
    if (navegador) {
        if (comUsuario) {
            pnlGerandoNota->move(Panel_Client->width() / 2 - pnlGerandoNota->width() / 2,
                                 Panel_Client->height() / 2 - pnlGerandoNota->height() / 2);
            pnlGerandoNota->show();
            pnlGerandoNota->raise();
            // Closing the note keeps the event loop busy, so the panel is painted at once; a
            // normal update would wait until the work is over.
            pnlGerandoNota->repaint();
        }
        // The guard ends with this block, so the panel is gone before any message box appears,
        // even if opening the note throws.
        rtl::ScopeExit escondePainel([this] { pnlGerandoNota->hide(); });
        // Closing the note never stops the import: a refusal marks it as imported with
        // inconsistencies, for the clerk to close it on the note screen.
        try {
            navegador->FechaNotaImportada(CodigoEmpresa, nota);
        } catch (const std::exception&) {
            velmo::ImportacaoComInconsistencia = true;
        }
        auto& q = *navegador->Q_Nota_Entrada;
        // The note is reopened only when the screen's query is empty or stands on another note.
        if (q.IsEmpty() || q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger() != nota) navegador->AbreNotas(CodigoEmpresa, nota);
        navegador->Detalhe()->SequenceNotaEntradaImportacao = nota;
    }
    if (!comUsuario) {
        // The form closes before the exception is thrown, so an unattended import leaves no window
        // behind. The exception tells the caller about the inconsistency; the note itself stays
        // saved.
        Close();
        if (velmo::ImportacaoComInconsistencia) throw rtl::Exception(textoV3("Multi CTe importado com inconsistências"));
        return;
    }
    if (velmo::ImportacaoComInconsistencia) {
        MessageBox(textoV3("Documento ") + NumeroNota + textoV3(" - Importado com inconsistências!"), textoV3("Atenção"),
                   MB_OK | MB_ICONWARNING);
    } else {
        // The authority is told only of an NF-e imported by a clerk without inconsistencies. If
        // the confirmation throws, the success message is not shown.
        if (nEspecie == QLatin1String("NFE")) ConfirmaOperacao(CodigoEmpresa);
        MessageBox(textoV3("Documento ") + NumeroNota + textoV3(" - Dados Importados com sucesso."), textoV3("Informação"),
                   MB_OK | MB_ICONINFORMATION);
    }
    // The form passes itself as the sender, so this call comes before Close.
    if (navegador) navegador->B_AlteraClick(this);
    Close();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfirmaOperacao(qint64 empresa) {
    // The key stated for the note wins. The fallback is the NF-e's identifier, whose "NFe" prefix
    // is removed to leave the bare key.
    const QString chave = nChaveAcesso.trimmed().isEmpty() ? QString(ChaveAcessoNFe).remove(QStringLiteral("NFe")) : nChaveAcesso.trimmed();
    // A key already confirmed is not sent again.
    if (Sql(ManifestoConfirmado_SQL, {{"CHAVE", chave}}).Value().toLongLong() > 0) return;
    const QString dataHora = Sql(DataHoraEvento_SQL, {}).Text();
    auto nfe = edoc::CriaComponenteNFe(empresa);
    // The recipient is the note's company: its own CNPJ, whatever company the session is in.
    const QString resposta = nfe->EnviarManifestacaoDestinatario(1, chave, nfe->CNPJ, textoV3("Confirmação"), dataHora, 1,
                                                                 edoc::RetornaFusoHorarioUF(nfe->UF), QStringLiteral("91"));
    // An error reported by the component itself is dealt with first; only then is the reply parsed
    // as the authority's answer.
    ErroDoKit(resposta, nfe->Delimitador);
    const auto retorno = edoc::ParseSefazReturn(resposta);
    // Any status but 135 is raised with the authority's own reason.
    if (retorno.situacao != QLatin1String("135"))
        throw rtl::Exception(textoV3("Chave de Acesso ") + chave + textoV3(" não pode ser manifestada pelo seguinte motivo: ") +
                             retorno.descricaoSituacao + QStringLiteral("!"));
    // The history row is written only after acceptance, with the full reply, so a refused attempt
    // is not recorded as a confirmation.
    Sql(InsereHistoricoManifesto_SQL, {{"CHAVE", chave}, {"RETORNO", resposta}}).Exec();
}

}  // namespace purchase
