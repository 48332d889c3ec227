#pragma once
// The texts of the cargo manifests' list and detail.
namespace freight {

// The manifests of :EMPRESA in the three ticked situations (an unticked one binds a blank), with
// their bill's number, total and parties.
extern const char Q_ManifestoCarga_SQL[];
extern const char Upd_ManifestoCarga_Insert_SQL[];
extern const char Upd_ManifestoCarga_Modify_SQL[];
extern const char Upd_ManifestoCarga_Delete_SQL[];
// The items of :ID_MANIFESTO_CARGA, by note number.
extern const char Q_ManifestoCargaItem_SQL[];
extern const char Upd_ManifestoCargaItem_Insert_SQL[];
extern const char Upd_ManifestoCargaItem_Modify_SQL[];
extern const char Upd_ManifestoCargaItem_Delete_SQL[];
// The next manifest number over every company.
extern const char ProximoManifesto_SQL[];
// The bill of :NUMERO_CTRC of :EMPRESA: its key and its note list.
extern const char Q_FreteManifesto_SQL[];
// The bills of :EMPRESA for the bill search.
extern const char Pesquisa_FreteManifesto_SQL[];
// The outgoing notes of :EMPRESA numbered in :NOTAS not yet on :ID_MANIFESTO_CARGA.
extern const char Q_NotasManifesto_SQL[];
extern const char InsereItemManifesto_SQL[];
extern const char CancelaManifesto_SQL[];
extern const char LiberaManifesto_SQL[];
extern const char ManifestoImpresso_SQL[];
// The rows of the manifest print: every item of every manifest of :ID_FRETE_CTRC, by note number.
extern const char Q_ImpressaoManifesto_SQL[];

}  // namespace freight
