#include "edoc/U_eDoc_Nativo_TX2.h"

#include <QCryptographicHash>

#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_TX2_SQL.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Abort.h"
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

}  // namespace

QString csrtEmpresa(long long codigoEmpresa) {
    return qEnvironmentVariable(QStringLiteral("VELMO_CSRT_%1").arg(codigoEmpresa).toLatin1().constData());
}

void adicionarTagsTX2(QStringList& lista, platform::db::DataSet& ds, int colunasChave, bool grafiaDoServidor) {
    const int ultimo = ds.FieldCount() - colunasChave;
    for (int i = 0; i < ultimo; ++i) {
        platform::db::Field& f = ds.Fields(i);
        if (f.IsNull()) continue;
        lista << (grafiaDoServidor ? f.ServerName() : f.FieldName()) + u'=' + velmo::TextoEmUmaLinha(f.AsString()).trimmed();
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
    // A copy of the text for whoever looks at the note later: its failure never stops the send
    // (a failed statement undoes only itself).
    try {
        Consulta q(GravaTX2NFe_SQL);
        q.ParamByName("ARQUIVO_TX2").setAsString(nfe.NFe.join(QStringLiteral("\r\n")));
        q.ParamByName("id_nota").setAsInteger(nfe.id_nota);
        q.ExecSQL();
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception&) {
    }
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
        validarSeriePessoaFisica(q.FieldByName("SERIE_B07").AsString().trimmed(), pessoaFisica);
        adicionarTagsTX2(l, q);
        gerarTX2NotasReferenciadas(l, idNota);
        gerarTX2Cobranca(l, idNota);
        gerarTX2Exportacao(l, idNota);
        gerarTX2ObsCont(l, idNota);
        incluirParteAutXML(l, idNota);
    }
    gerarTX2ItensNFe(l, nfe.id_nota, empresa);
    incluirParteFormaPagamento(l, nfe.id_nota);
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

void TX2NFe::validarSeriePessoaFisica(const QString& serie, bool pessoaFisica) {
    if (!pessoaFisica) return;
    bool numero = false;
    const int n = serie.trimmed().toInt(&numero);
    if (!numero || n < 920 || n > 969)
        throw rtl::Exception(QStringLiteral("Atenção! Série ") + serie.trimmed() +
                             QStringLiteral(" não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969"));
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

void TX2NFe::incluirParteAutXML(QStringList& l, long long idNota) {
    Consulta q(Q_TagsNFeAutorizaXML_SQL);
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
    exportIndPorItem_.clear();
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
        // The indirect exports of the other sources, each with the item's drawback act; an item
        // with an act and no such export sends the act alone.
        QHash<long long, QString> drawback;
        Consulta d(Q_buscaDrawBack_SQL);
        d.ParamByName("id_nota_fiscal").setAsInteger(idNota);
        d.Open();
        for (d.First(); !d.Eof(); d.Next())
            drawback.insert(d.FieldByName("ID_ITEM_NOTA").AsInteger(), velmo::TextoEmUmaLinha(d.FieldByName("NUMERO_DRAWNBACK").AsString()).trimmed());
        Consulta ind(Q_DetExportIndireta_SQL);
        ind.ParamByName("id_nota_fiscal").setAsInteger(idNota);
        ind.Open();
        for (ind.First(); !ind.Eof(); ind.Next()) {
            const long long item = ind.FieldByName("ID_ITEM_NOTA").AsInteger();
            QStringList& g = exportIndPorItem_[item];
            g << QStringLiteral("INCLUIRPARTE=detExport");
            if (drawback.contains(item)) g << QStringLiteral("NDRAW_I51=") + drawback.value(item);
            g << QStringLiteral("INCLUIRPARTE=ExportInd");
            adicionarTagsTX2(g, ind, 2);
            g << QStringLiteral("SALVARPARTE=ExportInd") << QStringLiteral("SALVARPARTE=detExport");
        }
        for (auto it = drawback.cbegin(); it != drawback.cend(); ++it)
            if (!exportIndPorItem_.contains(it.key()))
                exportIndPorItem_[it.key()] << QStringLiteral("INCLUIRPARTE=detExport") << QStringLiteral("NDRAW_I51=") + it.value()
                                            << QStringLiteral("SALVARPARTE=detExport");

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
    incluirExportacaoItem(l, idNota, idItem);
    incluirExportacaoIndireta(l, idNota, idItem);
}

void TX2NFe::incluirExportacaoItem(QStringList& l, long long idNota, long long idItem) {
    if (gruposNota_ != idNota) carregaGruposItens(idNota, 0, false);
    l << exportPorItem_.value(idItem);
}

void TX2NFe::incluirExportacaoIndireta(QStringList& l, long long idNota, long long idItem) {
    if (gruposNota_ != idNota) carregaGruposItens(idNota, 0, false);
    l << exportIndPorItem_.value(idItem);
}

QDateTime TX2NFe::retornaVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente,
                                             const QString& versao, long long codigoEmpresa) {
    Consulta q(Q_VigenciaNotaTecnicaNFe_SQL);
    q.ParamByName("CODTECNICO").setAsString(codigo);
    q.ParamByName("VERSAO").setAsString(versao);
    q.ParamByName("EMPRESA").setAsInteger(codigoEmpresa);
    q.ParamByName("MODELO_DOCUMENTO").setAsString(modelo.trimmed().isEmpty() ? QStringLiteral("55") : modelo.trimmed());
    q.ParamByName("AMBIENTE").setAsString(ambiente.trimmed().isEmpty() ? QStringLiteral("P") : ambiente.trimmed().left(1).toUpper());
    q.Open();
    return q.Eof() || q.Fields(0).IsNull() ? QDateTime() : q.Fields(0).AsDateTime();
}

void TX2NFe::gerarTX2OrigemCombustivel(QStringList& l, long long idNota, long long idItem) {
    if (gruposNota_ != idNota) carregaGruposItens(idNota, 0, false);
    l << combPorItem_.value(idItem);
}

QString TX2NFe::retornarCNPJIntermediadorNota(long long idNota) {
    Consulta q(IntermediadorNota_SQL);
    q.ParamByName("id_nota").setAsInteger(idNota);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName("CNPJ_INTERMEDIADOR").AsString().trimmed();
}

QString TX2NFe::retornarPerfilIntermediador(long long idNota) {
    Consulta q(IntermediadorNota_SQL);
    q.ParamByName("id_nota").setAsInteger(idNota);
    q.Open();
    return q.Eof() ? QString() : q.FieldByName("IDENTIFICACAO_PERFIL").AsString().trimmed();
}

void TX2NFe::incluirParteFormaPagamento(QStringList& l, long long idNota) {
    // 1. The indicator the header wrote.
    int linhaIndicador = -1;
    QString enviou = QStringLiteral("0");
    for (int i = 0; i < l.size(); ++i) {
        if (!l.at(i).startsWith(QLatin1String("indIntermed_B25c="), Qt::CaseInsensitive)) continue;
        linhaIndicador = i;
        bool ok = false;
        if (l.at(i).mid(17).trimmed().toInt(&ok) == 1 && ok) enviou = QStringLiteral("1");
        break;
    }
    // 2-3.
    const QString amb = ambiente();
    long long empresa = 0;
    {
        Consulta e(EmpresaNota_SQL);
        e.ParamByName("id_nota").setAsInteger(idNota);
        e.Open();
        if (!e.Eof()) empresa = e.Fields(0).AsInteger();
    }
    const QString modelo = modeloDocumentoNota(idNota);
    Consulta vig(VigenciaPagamento_SQL);
    vig.ParamByName("MODELO_DOC").setAsString(modelo);
    vig.ParamByName("AMBIENTE").setAsString(amb);
    vig.ParamByName("EMPRESA").setAsInteger(empresa);
    vig.Open();
    const bool antes = vig.FieldByName("ANTES").AsInteger() == 1;
    const bool depois2021 = vig.FieldByName("DEPOIS_2021").AsInteger() == 1;
    const QString dataVigencia =
        vig.FieldByName("DATA_VIGENCIA").IsNull() ? QString()
                                                  : vig.FieldByName("DATA_VIGENCIA").AsDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    const QString intermediador = retornarCNPJIntermediadorNota(idNota);
    const bool saida = tipoDocumentoNota(idNota) == 1;

    auto abre = [&](Consulta& q) {
        q.ParamByName("id_nota_fiscal").setAsInteger(idNota);
        q.ParamByName("ENVIOU_B25C").setAsString(enviou);
        q.ParamByName("CNPJ_INTERMED").setAsString(intermediador);
        q.ParamByName("EMPRESA").setAsInteger(empresa);
        q.ParamByName("MODELO_DOC").setAsString(modelo);
        q.ParamByName("AMBIENTE").setAsString(amb);
        q.Open();
    };
    // 5.1 / 6.2: the codes the technical note brought, refused before it is in force.
    auto confereCodigo = [&](Consulta& q) {
        if (q.Eof() || !antes) return;
        const QString codigo = q.FieldByName("TPAG_YA02").AsString().trimmed();
        if (codigo != QLatin1String("16") && codigo != QLatin1String("17") && codigo != QLatin1String("18") && codigo != QLatin1String("19"))
            return;
        if (log_)
            log_->exibirLog(QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do dia ") +
                                dataVigencia + QStringLiteral(" para o ambiente de ") + rotuloAmbiente_.trimmed() + u'.',
                            clRed);
        setarNFeDigitacao(idNota);
        rtl::Abort();
    };
    auto parteYB = [&](Consulta& yb) {
        if (yb.Eof()) return;
        l << QStringLiteral("INCLUIRPARTE=YB");
        adicionarTagsTX2(l, yb);
        l << QStringLiteral("SALVARPARTE=YB");
    };
    auto abreYB = [&](Consulta& yb) {
        yb.ParamByName("ENVIOU_B25C").setAsString(enviou);
        yb.ParamByName("CNPJ_INTERMED").setAsString(intermediador);
        yb.ParamByName("ID_PERFIL").setAsString(retornarPerfilIntermediador(idNota));
        yb.Open();
    };

    // 4-5. Paid by card.
    Consulta cartao(Q_TagsNFePagamentoCartao_SQL);
    abre(cartao);
    if (!cartao.Eof()) {
        confereCodigo(cartao);
        Consulta yb(Q_Parte_YB_NFe_SQL);
        abreYB(yb);
        // The change belongs to the payment group, not to one payment: written once after the
        // parts, where the layout has it.
        QString troco;
        for (cartao.First(); !cartao.Eof(); cartao.Next()) {
            QStringList linhas;
            adicionarTagsTX2(linhas, cartao);
            l << QStringLiteral("INCLUIRPARTE=YA");
            for (const QString& x : linhas) {
                if (x.startsWith(QLatin1String("VTROCO_YA09="), Qt::CaseInsensitive)) troco = x;
                else l << x;
            }
            l << QStringLiteral("SALVARPARTE=YA");
        }
        if (!troco.isEmpty()) l << troco;
        if (enviou == QLatin1String("1") && saida && !antes) parteYB(yb);
        return;
    }
    // 6. Otherwise: an indicator the technical note does not yet take is dropped.
    if ((!depois2021 || antes) && linhaIndicador > 0) {
        l.removeAt(linhaIndicador);
        enviou = QStringLiteral("0");
    }
    Consulta ya(Q_ParteNFe_SQL);
    abre(ya);
    confereCodigo(ya);
    Consulta yb(Q_Parte_YB_NFe_SQL);
    abreYB(yb);
    partes(l, ya, QStringLiteral("YA"));
    if (enviou == QLatin1String("1") && saida) parteYB(yb);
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
