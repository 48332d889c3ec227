#include "edoc/U_eDoc_Nativo_TX2.h"

#include <QCryptographicHash>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_TX2_SQL.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Errors.h"

namespace edoc {

using platform::db::Query;

namespace {

// A query of the shared connection on one of the writer's texts.
struct Consulta : Query {
    explicit Consulta(const char* sql) : Query(nullptr) { SetSql(QString::fromUtf8(sql)); }
};

QString primeiroTexto(Consulta& q) {
    q.Open();
    return q.Eof() || q.Fields(0).IsNull() ? QString() : q.Fields(0).AsString();
}

// The company's responsible-technician security code: a protected setting, never written to a
// log or a message.
QString csrtEmpresa(long long codigoEmpresa) {
    return qEnvironmentVariable(QStringLiteral("VELMO_CSRT_%1").arg(codigoEmpresa).toLatin1().constData());
}

}  // namespace

void adicionarTagsTX2(QStringList& lista, platform::db::DataSet& ds, int colunasChave) {
    const int ultimo = ds.FieldCount() - colunasChave;
    for (int i = 0; i < ultimo; ++i) {
        platform::db::Field& f = ds.Fields(i);
        if (f.IsNull()) continue;
        lista << f.FieldName() + u'=' + velmo::TextoEmUmaLinha(f.AsString()).trimmed();
    }
}

QString HashCSRT(const QString& csrt, const QString& chaveAcesso) {
    return QString::fromLatin1(QCryptographicHash::hash((csrt + chaveAcesso).toUtf8(), QCryptographicHash::Sha1).toBase64());
}

QString modeloDocumentoNota(long long idNota) {
    Consulta q(ModeloDocumentoNota_SQL);
    q.ParamByName("id_nota").setAsInteger(idNota);
    const QString m = primeiroTexto(q);
    return m.isEmpty() ? QStringLiteral("55") : m;
}

QString modeloDocumentoCupom(long long idCupom) {
    Consulta q(ModeloDocumentoCupom_SQL);
    q.ParamByName("CUPOM").setAsInteger(idCupom);
    return primeiroTexto(q);
}

int tipoDocumentoNota(long long idNota) {
    Consulta q(TipoDocumentoNota_SQL);
    q.ParamByName("id_nota").setAsInteger(idNota);
    q.Open();
    return q.Eof() ? 0 : int(q.Fields(0).AsInteger());
}

int enviaGrupoCredPresumidoXml(long long codigoEmpresa) {
    Consulta q(EnviaGrupoCredPresumidoXml_SQL);
    q.ParamByName("CODIGO_EMPRESA").setAsInteger(codigoEmpresa);
    q.Open();
    return q.Eof() ? 0 : int(q.Fields(0).AsInteger());
}

void gravarTX2NFe(const TNFe& nfe) {
    Consulta q(GravaTX2NFe_SQL);
    q.ParamByName("ARQUIVO_TX2").setAsString(nfe.NFe.join(QStringLiteral("\r\n")));
    q.ParamByName("id_nota").setAsInteger(nfe.id_nota);
    q.ExecSQL();
}

TX2NFe::TX2NFe(QString rotuloAmbiente, TPainelEDoc* log) : rotuloAmbiente_(std::move(rotuloAmbiente)), log_(log) {}

TX2NFe::TX2NFe(TF_eDoc_Nativo& painel) : TX2NFe(painel.lblAmbiente->Caption(), &painel) {}

QString TX2NFe::ambiente() const {
    const QString r = rotuloAmbiente_.trimmed();
    return r.isEmpty() ? QStringLiteral("P") : r.left(1).toUpper();
}

void TX2NFe::log(const QString& texto) {
    if (log_) log_->exibirLog(texto, clBlack);
}

void TX2NFe::partes(QStringList& l, platform::db::DataSet& ds, const QString& parte) {
    for (ds.First(); !ds.Eof(); ds.Next()) {
        l << QStringLiteral("INCLUIRPARTE=") + parte;
        adicionarTagsTX2(l, ds);
        l << QStringLiteral("SALVARPARTE=") + parte;
    }
}

void TX2NFe::gerarTX2NFe(TNFe& nfe) {
    nfe.NFe = QStringList();
    QStringList& l = nfe.NFe;
    l << QStringLiteral("INCLUIR");

    auto existe = [&](const char* csts) {
        Consulta q(Q_existeCST_SQL);
        q.ParamByName("id_nota").setAsInteger(nfe.id_nota);
        q.ParamByName("CSTS").setAsString(QString::fromLatin1(csts));
        q.Open();
        return q.Fields(0).AsInteger();
    };
    Consulta impressora(ImpressoraEdocUsuario_SQL);
    const QString impressoraEdoc = primeiroTexto(impressora);

    Consulta chave(ChaveAcessoNota_SQL);
    chave.ParamByName("id_nota").setAsInteger(nfe.id_nota);
    const QString chaveNota = primeiroTexto(chave).trimmed();

    long long empresa = 0;
    {
        Consulta e(EmpresaNota_SQL);
        e.ParamByName("id_nota").setAsInteger(nfe.id_nota);
        e.Open();
        if (!e.Eof()) empresa = e.Fields(0).AsInteger();
    }
    Consulta pv(ParametrosVendasTX2_SQL);
    pv.ParamByName("CODIGO_EMPRESA").setAsInteger(empresa);
    pv.Open();
    const int naoEnviaTransp = pv.Eof() ? 0 : int(pv.FieldByName("NAO_ENVIAR_TRANSP_OP_INTERMUN").AsInteger());
    const bool pessoaFisica = !pv.Eof() && pv.FieldByName("TIPO_PESSOA").AsString() == QLatin1String("F");
    const QString csrt = csrtEmpresa(empresa);

    Consulta q(Q_TagsNFe_SQL);
    q.ParamByName("id_nota").setAsInteger(nfe.id_nota);
    q.ParamByName("existeCST900").setAsInteger(existe("90"));
    q.ParamByName("existeCSTMonofasica").setAsInteger(existe("02,15,53"));
    q.ParamByName("impressora_edoc").setAsString(impressoraEdoc);
    q.ParamByName("NAO_ENVIA_TRANSP").setAsInteger(naoEnviaTransp);
    q.ParamByName("AMBIENTE").setAsString(ambiente());
    q.ParamByName("hashCSRT").setAsString(csrt.isEmpty() || chaveNota.isEmpty() ? QString() : HashCSRT(csrt, chaveNota));
    q.Open();

    nfe.chave_acesso = q.Eof() ? QString() : q.FieldByName("ID_A03").AsString().mid(3, 44);
    if (nfe.chave_acesso.trimmed().isEmpty())
        throw rtl::Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));

    for (q.First(); !q.Eof(); q.Next()) {
        const long long idNota = q.FieldByName("ID_NOTA").AsInteger();
        if (q.FieldByName("TPNF_B11").AsString() == QLatin1String("0")) validarCategoriaNotaEntrada(idNota);
        verificarSerie(idNota, pessoaFisica);
        adicionarTagsTX2(l, q);
        gerarTX2NotasReferenciadas(l, idNota);
        gerarTX2Cobranca(l, idNota);
        gerarTX2Exportacao(l, idNota);
        gerarTX2ObsCont(l, idNota);
        gerarTX2AutXML(l, idNota);
    }
    gerarTX2ItensNFe(l, nfe.id_nota, empresa);
    gerarTX2Pagamento(l, nfe.id_nota);
    adicionarEmailTX2NFe(l, nfe.id_nota);
    l << QStringLiteral("SALVAR");
    gravarTX2NFe(nfe);
}

void TX2NFe::validarCategoriaNotaEntrada(long long idNota) {
    log(QStringLiteral("Validando Categoria da Nota de Entrada"));
    Consulta c(CategoriaNotaEntrada_SQL);
    c.ParamByName("id_nota").setAsInteger(idNota);
    c.Open();
    if (!c.Eof() && c.FieldByName("ATUALIZA_ESTOQUE_ENTRADA").AsString() == QLatin1String("N") &&
        c.FieldByName("TIPO_MOVIMENTACAO_CANCELAMENTO").IsNull() && c.FieldByName("ORIGEM_NOTA").AsString() == QLatin1String("ES"))
        throw rtl::Exception(
            QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
                           "Categoria da Nota!\nCategoria de Entrada: %1-%2")
                .arg(c.FieldByName("ID_CATEGORIA_NOTA_ENTRADA").AsString(), c.FieldByName("DESCRICAO").AsString()));
    log(QStringLiteral("Categoria da Nota de Entrada Validada!!"));
}

void TX2NFe::verificarSerie(long long idNota, bool emitentePessoaFisica) {
    Consulta s(SerieNota_SQL);
    s.ParamByName("id_nota").setAsInteger(idNota);
    const QString serie = primeiroTexto(s).trimmed();
    bool numero = false;
    const int n = serie.toInt(&numero);
    const bool reservada = numero && n >= 920 && n <= 969;
    if (emitentePessoaFisica && !reservada)
        throw rtl::Exception(QStringLiteral("Atenção! A série %1 não pode ser usada por emitente pessoa física: use uma série de 920 a 969.")
                                 .arg(serie));
    if (!emitentePessoaFisica && reservada)
        throw rtl::Exception(QStringLiteral("Atenção! A série %1 é reservada a emitentes pessoa física (920 a 969).").arg(serie));
}

void TX2NFe::gerarTX2NotasReferenciadas(QStringList& l, long long idNota) {
    Consulta limpa(LimpaChave33_SQL);
    limpa.ExecSQL();
    struct Fonte {
        const char* sql;
        int tipoDocumento;  // -1: the text has no such parameter
    };
    static const Fonte fontes[] = {
        {Q_TagsNFeRefComplementoEntrada_SQL, -1},
        {Q_nfRef_Exportacao_indireta_SQL, -1},
        {Q_TagsNFeRefDevolucao_SQL, -1},
        {Q_TagsNFeRefDocumentos_SQL, 0},  // the entry note's documents
        {Q_TagsNFeRefDocumentos_SQL, 1},  // the outgoing note's documents
        {Q_TagsNFeRefECF_SQL, -1},
        {Q_TagsNFeRefCupom_SQL, -1},
        {Q_TagsNFeRefNotasProdutor_SQL, -1},
        {Q_TagsNFeRefDevolucaoExportIndireta_SQL, -1},
    };
    Consulta guarda(GuardaChave33_SQL);
    for (const Fonte& f : fontes) {
        Consulta ds(f.sql);
        ds.ParamByName("id_nota").setAsInteger(idNota);
        if (f.tipoDocumento >= 0) ds.ParamByName("TIPO_DOCUMENTO").setAsInteger(f.tipoDocumento);
        ds.Open();
        for (ds.First(); !ds.Eof(); ds.Next()) {
            if (platform::db::Field* k = ds.FindField(QStringLiteral("REFNFE_BA02")); k && !k->IsNull()) {
                guarda.ParamByName("CHAVE").setAsString(k->AsString());
                guarda.ExecSQL();
            }
            l << QStringLiteral("INCLUIRPARTE=Nref");
            adicionarTagsTX2(l, ds);
            l << QStringLiteral("SALVARPARTE=Nref");
        }
    }
    limpa.ExecSQL();
}

void TX2NFe::gerarTX2Cobranca(QStringList& l, long long idNota) {
    Consulta fat(Q_Fatura_SQL);
    fat.ParamByName("id_nota").setAsInteger(idNota);
    fat.ParamByName("AMBIENTE").setAsString(ambiente());
    fat.Open();
    if (fat.Eof()) return;
    l << QStringLiteral("INCLUIRCOBRANCA");
    adicionarTagsTX2(l, fat);
    l << QStringLiteral("SALVARCOBRANCA");
    Consulta dup(Q_Duplicatas_SQL);
    dup.ParamByName("id_nota").setAsInteger(idNota);
    dup.Open();
    for (dup.First(); !dup.Eof(); dup.Next()) {
        l << QStringLiteral("INCLUIRCOBRANCA");
        adicionarTagsTX2(l, dup);
        l << QStringLiteral("SALVARCOBRANCA");
    }
}

void TX2NFe::gerarTX2Exportacao(QStringList& l, long long idNota) {
    Consulta q(Q_Exportacao_SQL);
    q.ParamByName("id_nota").setAsInteger(idNota);
    q.Open();
    if (!q.Eof()) adicionarTagsTX2(l, q);
}

void TX2NFe::gerarTX2ObsCont(QStringList& l, long long idNota) {
    Consulta q(Q_ObsCont_SQL);
    q.ParamByName("id_nota").setAsInteger(idNota);
    q.Open();
    if (!q.Eof()) adicionarTagsTX2(l, q);
}

void TX2NFe::gerarTX2AutXML(QStringList& l, long long idNota) {
    Consulta q(Q_AutXML_SQL);
    q.ParamByName("id_nota").setAsInteger(idNota);
    q.Open();
    partes(l, q, QStringLiteral("AUTXML"));
}

void TX2NFe::gerarTX2ItensNFe(QStringList& l, long long idNota, long long codigoEmpresa) {
    modeloDoc_ = modeloDocumentoNota(idNota);
    Consulta q(Q_TagsItemNFe_SQL);
    q.ParamByName("id_nota_fiscal").setAsInteger(idNota);
    q.Open();
    const bool credPresumido = enviaGrupoCredPresumidoXml(codigoEmpresa) == 1;
    carregaGruposItens(idNota, codigoEmpresa, credPresumido);
    for (q.First(); !q.Eof(); q.Next()) {
        const long long idItem = q.FieldByName("ID_ITEM_NOTA").AsInteger();
        l << QStringLiteral("INCLUIRITEM");
        adicionarTagsTX2(l, q);
        gerarTX2DeclaracaoImportacao(l, idNota, idItem);
        if (credPresumido) gerarTX2CreditoPresumido(l, idNota, idItem, codigoEmpresa);
        gerarTX2ExportacaoItem(l, idNota, idItem);
        gerarTX2OrigemCombustivel(l, idNota, idItem);
        l << QStringLiteral("SALVARITEM");
    }
    gruposNota_ = -1;
}

// The declarations, additions and presumed credits of all the note's items, read once per note
// so that the statements do not grow with the items.
void TX2NFe::carregaGruposItens(long long idNota, long long codigoEmpresa, bool credPresumido) {
    diPorItem_.clear();
    credPorItem_.clear();
    exportPorItem_.clear();
    combPorItem_.clear();
    {
        // The first export row of an item goes as plain keys, each further one as its own
        // "detExport" part: writing the first row both ways would export it twice.
        Consulta x(Q_ExportacaoItens_SQL);
        x.ParamByName("id_nota_fiscal").setAsInteger(idNota);
        x.Open();
        for (x.First(); !x.Eof(); x.Next()) {
            const long long item = x.FieldByName("ID_ITEM_NOTA").AsInteger();
            const bool primeira = !exportPorItem_.contains(item);
            QStringList& g = exportPorItem_[item];
            if (primeira) {
                adicionarTagsTX2(g, x, 2);
                continue;
            }
            g << QStringLiteral("INCLUIRPARTE=detExport");
            if (!x.FieldByName("NDRAW_I51").IsNull()) g << QStringLiteral("NDRAW_I51=") + velmo::TextoEmUmaLinha(x.FieldByName("NDRAW_I51").AsString()).trimmed();
            if (!x.FieldByName("CHNFE_I54").IsNull()) {
                g << QStringLiteral("INCLUIRPARTE=ExportInd");
                for (const char* k : {"NRE_I53", "CHNFE_I54", "QEXPORT_I55"})
                    if (platform::db::Field& f = x.FieldByName(QString::fromLatin1(k)); !f.IsNull())
                        g << f.FieldName() + u'=' + velmo::TextoEmUmaLinha(f.AsString()).trimmed();
                g << QStringLiteral("SALVARPARTE=ExportInd");
            }
            g << QStringLiteral("SALVARPARTE=detExport");
        }
        Consulta o(Q_OrigemCombustivel_SQL);
        o.ParamByName("id_nota_fiscal").setAsInteger(idNota);
        o.Open();
        for (o.First(); !o.Eof(); o.Next()) {
            QStringList& g = combPorItem_[o.FieldByName("ID_ITEM_NOTA").AsInteger()];
            g << QStringLiteral("INCLUIRPARTE=LA18");
            adicionarTagsTX2(g, o, 2);
            g << QStringLiteral("SALVARPARTE=LA18");
        }
    }
    Consulta adi(Q_AdicoesDI_SQL);
    adi.ParamByName("id_nota_fiscal").setAsInteger(idNota);
    adi.Open();
    Consulta di(Q_DeclaracaoImportacao_SQL);
    di.ParamByName("id_nota_fiscal").setAsInteger(idNota);
    di.Open();
    for (di.First(); !di.Eof(); di.Next()) {
        QStringList& d = diPorItem_[di.FieldByName("ID_ITEM_NOTA").AsInteger()];
        d << QStringLiteral("INCLUIRPARTE=DI");
        adicionarTagsTX2(d, di, 2);
        gerarTX2AdicoesDI(d, adi, di.FieldByName("ID_DECLARACAO_IMPORTACAO").AsInteger());
        d << QStringLiteral("SALVARPARTE=DI");
    }
    if (credPresumido) {
        Consulta c(Q_CreditoPresumido_SQL);
        c.ParamByName("id_nota_fiscal").setAsInteger(idNota);
        c.ParamByName("EMPRESA").setAsInteger(codigoEmpresa);
        c.ParamByName("MODELO_DOC").setAsString(modeloDoc_.isEmpty() ? QStringLiteral("55") : modeloDoc_);
        c.ParamByName("AMBIENTE").setAsString(ambiente());
        c.Open();
        for (c.First(); !c.Eof(); c.Next()) {
            QStringList& g = credPorItem_[c.FieldByName("ID_ITEM_NOTA").AsInteger()];
            g << QStringLiteral("INCLUIRPARTE=I05G");
            adicionarTagsTX2(g, c);
            g << QStringLiteral("SALVARPARTE=I05G");
        }
    }
    gruposNota_ = idNota;
}

void TX2NFe::gerarTX2AdicoesDI(QStringList& l, platform::db::DataSet& adicoes, long long idDeclaracao) {
    for (adicoes.First(); !adicoes.Eof(); adicoes.Next()) {
        if (adicoes.FieldByName("ID_DECLARACAO_IMPORTACAO").AsInteger() != idDeclaracao) continue;
        l << QStringLiteral("INCLUIRPARTE=ADI");
        adicionarTagsTX2(l, adicoes);
        l << QStringLiteral("SALVARPARTE=ADI");
    }
}

void TX2NFe::gerarTX2DeclaracaoImportacao(QStringList& l, long long idNota, long long idItem) {
    if (gruposNota_ != idNota) carregaGruposItens(idNota, 0, false);
    l << diPorItem_.value(idItem);
}

void TX2NFe::gerarTX2CreditoPresumido(QStringList& l, long long idNota, long long idItem, long long codigoEmpresa) {
    if (gruposNota_ != idNota) carregaGruposItens(idNota, codigoEmpresa, true);
    l << credPorItem_.value(idItem);
}

void TX2NFe::gerarTX2ExportacaoItem(QStringList& l, long long idNota, long long idItem) {
    if (gruposNota_ != idNota) carregaGruposItens(idNota, 0, false);
    l << exportPorItem_.value(idItem);
}

void TX2NFe::gerarTX2OrigemCombustivel(QStringList& l, long long idNota, long long idItem) {
    if (gruposNota_ != idNota) carregaGruposItens(idNota, 0, false);
    l << combPorItem_.value(idItem);
}

void TX2NFe::gerarTX2Pagamento(QStringList& l, long long idNota) {
    Consulta ya(Q_Pagamento_SQL);
    ya.ParamByName("id_nota").setAsInteger(idNota);
    ya.Open();
    partes(l, ya, QStringLiteral("YA"));
    if (tipoDocumentoNota(idNota) != 1) return;
    Consulta yb(Q_Intermediador_SQL);
    yb.ParamByName("id_nota").setAsInteger(idNota);
    yb.Open();
    partes(l, yb, QStringLiteral("YB"));
}

TX2NFe::Emails TX2NFe::carregarEmailsNota(long long idNota) {
    Consulta q(EmailsNota_SQL);
    q.ParamByName("id_nota").setAsInteger(idNota);
    q.Open();
    if (q.Eof()) return {};
    return {q.FieldByName("DESTINATARIO").AsString(), q.FieldByName("TRANSPORTADORA").AsString(), q.FieldByName("NUMERO").AsString()};
}

void TX2NFe::adicionarEmailTX2NFe(QStringList& l, long long idNota) {
    const Emails e = carregarEmailsNota(idNota);
    if (e.destinatario.isEmpty() && e.transportadora.isEmpty()) return;
    if (!e.destinatario.isEmpty() && !e.transportadora.isEmpty()) {
        l << QStringLiteral("EmailDestinatario=") + e.destinatario << QStringLiteral("EmailCCo=") + e.transportadora;
    } else {
        l << QStringLiteral("EmailDestinatario=") + (e.destinatario.isEmpty() ? e.transportadora : e.destinatario);
    }
    l << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + e.numero
      << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ") << QStringLiteral("AnexaPDF=1");
}

void TX2NFe::adicionarEmailTX2NFSe(TNFe& nfse) {
    Emails e = carregarEmailsNota(nfse.id_nota);
    e.destinatario.replace(u',', u';');
    e.transportadora.replace(u',', u';');
    if (e.destinatario.isEmpty() && e.transportadora.isEmpty()) return;
    QStringList& l = nfse.NFe;
    if (!e.destinatario.isEmpty() && !e.transportadora.isEmpty()) {
        l << QStringLiteral("EmailDestinatario=") + e.destinatario << QStringLiteral("EmailCCo=") + e.transportadora;
    } else {
        l << QStringLiteral("EmailDestinatario=") + (e.destinatario.isEmpty() ? e.transportadora : e.destinatario);
    }
    l << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + e.numero
      << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
}

}  // namespace edoc
