/*
 * Turns a WSDL document into an endpoint and a table of SOAP operations. Reader first indexes the
 * schema elements and types, the messages and the port types by name; fill then picks a SOAP port
 * and follows it to its binding, whose operations are joined with those indexes.
 * ServiceDescription::parse runs both steps and operation() looks up the result. Missing pieces
 * that make the service uncallable throw a Protocol error, while lesser gaps leave empty values.
 */
#include "platform/net/ServiceDescription.h"

#include "platform/net/NetError.h"

#include <QDomDocument>
#include <QDomElement>

#include <functional>

namespace qm::net {

namespace {

// Elements are matched by these namespaces and their local names, so the prefixes a document
// chooses don't matter.
const QString kWsdlNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/");
const QString kSoapNs = QStringLiteral("http://schemas.xmlsoap.org/wsdl/soap/");
const QString kSchemaNs = QStringLiteral("http://www.w3.org/2001/XMLSchema");

[[noreturn]] void unusable(const QString& why)
{
    throw NetError(NetError::Kind::Protocol, QStringLiteral("service description: ") + why);
}

// The local part of a qualified name such as "tns:GetSoftEdition_XML". Names inside one
// description are unique by their local part, so prefixes need no resolving.
QString local(const QString& qname)
{
    // A name without a colon comes back whole.
    return qname.section(QLatin1Char(':'), -1);
}

// Visits direct children only, in document order. A null parent has no children, so lookups can be
// chained without testing each step.
void forChildren(const QDomElement& parent, const QString& ns, const QString& name,
                 const std::function<void(const QDomElement&)>& visit)
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (e.namespaceURI() == ns && e.localName() == name)
            visit(e);
}

// Returns a null element when there is no match; reading an attribute of that gives the default
// value.
QDomElement firstChild(const QDomElement& parent, const QString& ns, const QString& name)
{
    QDomElement found;
    forChildren(parent, ns, name, [&](const QDomElement& e) {
        if (found.isNull())
            found = e;
    });
    return found;
}

// The element names of a complex type's sequence (or all), in order.
QStringList sequenceNames(const QDomElement& complexType)
{
    QStringList names;
    for (const QString& group : {QStringLiteral("sequence"), QStringLiteral("all")}) {
        forChildren(complexType, kSchemaNs, group, [&](const QDomElement& g) {
            forChildren(g, kSchemaNs, QStringLiteral("element"), [&](const QDomElement& e) {
                // An element that refers to a global one has no name of its own: ref="tns:User"
                // gives "User".
                names << (e.hasAttribute(QStringLiteral("name")) ? e.attribute(QStringLiteral("name"))
                                                                 : local(e.attribute(QStringLiteral("ref"))));
            });
        });
    }
    return names;
}

// A global schema element, which can serve as the wrapper around an operation's parameters. Its
// namespace and qualification come from the schema that declares it.
struct ElementDecl {
    QString ns;
    bool qualified = false;
    QString typeName; // a named complex type, when the element has no type of its own
    QStringList children;
};

// One part of a message. The element stays empty when the part names a type instead, as is usual
// in rpc style.
struct MessagePart {
    QString name;
    QString element;
};

// What a binding says about one operation, gathered before it is joined with the messages and
// types.
struct BindingOperation {
    QString soapAction;
    QString style;
    QString bodyNamespace;
};

// The constructor fills the four indexes and fill only reads them. The indexes hold names rather
// than links between nodes, so a message may refer to an element that stands anywhere in the
// document.
class Reader {
public:
    explicit Reader(const QDomElement& definitions)
        : m_root(definitions), m_targetNs(definitions.attribute(QStringLiteral("targetNamespace")))
    {
        forChildren(m_root, kWsdlNs, QStringLiteral("types"), [this](const QDomElement& types) {
            forChildren(types, kSchemaNs, QStringLiteral("schema"), [this](const QDomElement& s) { readSchema(s); });
        });
        forChildren(m_root, kWsdlNs, QStringLiteral("message"), [this](const QDomElement& m) { readMessage(m); });
        forChildren(m_root, kWsdlNs, QStringLiteral("portType"), [this](const QDomElement& p) { readPortType(p); });
    }

    void fill(const QUrl& base, QUrl& endpoint, QHash<QString, SoapOperation>& operations) const
    {
        QString bindingName;
        forChildren(m_root, kWsdlNs, QStringLiteral("service"), [&](const QDomElement& service) {
            forChildren(service, kWsdlNs, QStringLiteral("port"), [&](const QDomElement& port) {
                const QDomElement address = firstChild(port, kSoapNs, QStringLiteral("address"));
                // The first port with a SOAP address and a binding name wins. Ports for plain HTTP
                // or another SOAP version have their address in another namespace and are passed
                // over.
                if (bindingName.isEmpty() && !address.isNull()) {
                    bindingName = local(port.attribute(QStringLiteral("binding")));
                    // A relative location is completed from the base address; an absolute one is
                    // taken as it is.
                    endpoint = base.resolved(QUrl(address.attribute(QStringLiteral("location"))));
                }
            });
        });
        if (bindingName.isEmpty())
            unusable(QStringLiteral("no SOAP port"));

        QDomElement binding;
        forChildren(m_root, kWsdlNs, QStringLiteral("binding"), [&](const QDomElement& b) {
            if (b.attribute(QStringLiteral("name")) == bindingName)
                binding = b;
        });
        if (binding.isNull())
            unusable(QStringLiteral("no binding ") + bindingName);
        const QString portType = local(binding.attribute(QStringLiteral("type")));
        // The style is looked for on the operation first, then on the binding, and is "document"
        // when neither gives one.
        const QString defaultStyle = firstChild(binding, kSoapNs, QStringLiteral("binding"))
                                         .attribute(QStringLiteral("style"), QStringLiteral("document"));

        forChildren(binding, kWsdlNs, QStringLiteral("operation"), [&](const QDomElement& op) {
            const QDomElement soapOp = firstChild(op, kSoapNs, QStringLiteral("operation"));
            const QDomElement body =
                firstChild(firstChild(op, kWsdlNs, QStringLiteral("input")), kSoapNs, QStringLiteral("body"));
            // Without a soapAction or a body namespace the fields stay empty; operation() handles
            // the missing namespace for rpc style.
            BindingOperation b{soapOp.attribute(QStringLiteral("soapAction")),
                               soapOp.attribute(QStringLiteral("style"), defaultStyle),
                               body.attribute(QStringLiteral("namespace"))};
            const QString name = op.attribute(QStringLiteral("name"));
            // Operations that share a name overwrite one another, so the table holds the last of
            // them.
            operations.insert(name, operation(name, b, m_inputs.value(portType + QLatin1Char('/') + name)));
        });
    }

private:
    void readSchema(const QDomElement& schema)
    {
        const QString ns = schema.attribute(QStringLiteral("targetNamespace"));
        // A schema that leaves the attribute out counts as unqualified, which is XML Schema's
        // default.
        const bool qualified = schema.attribute(QStringLiteral("elementFormDefault")) == QLatin1String("qualified");
        // Named types are stored apart from the elements, so an element can refer to a type that a
        // later schema declares. The reference is followed only in operation().
        forChildren(schema, kSchemaNs, QStringLiteral("complexType"),
                    [this](const QDomElement& t) { m_types.insert(t.attribute(QStringLiteral("name")), sequenceNames(t)); });
        forChildren(schema, kSchemaNs, QStringLiteral("element"), [&](const QDomElement& e) {
            // The type name and the inline type are alternatives: with type="tns:UserType" the
            // children stay empty here and are found through typeName later.
            ElementDecl decl{ns, qualified, local(e.attribute(QStringLiteral("type"))), {}};
            const QDomElement inlineType = firstChild(e, kSchemaNs, QStringLiteral("complexType"));
            if (!inlineType.isNull())
                decl.children = sequenceNames(inlineType);
            m_elements.insert(e.attribute(QStringLiteral("name")), decl);
        });
    }

    void readMessage(const QDomElement& message)
    {
        QList<MessagePart> parts;
        forChildren(message, kWsdlNs, QStringLiteral("part"), [&](const QDomElement& p) {
            parts.append({p.attribute(QStringLiteral("name")), local(p.attribute(QStringLiteral("element")))});
        });
        m_messages.insert(message.attribute(QStringLiteral("name")), parts);
    }

    void readPortType(const QDomElement& portType)
    {
        // Port types of one service often repeat the same operation names, so the key carries
        // both: "UserSoap/Get" and "UserHttpPost/Get" keep their own input messages.
        const QString prefix = portType.attribute(QStringLiteral("name")) + QLatin1Char('/');
        forChildren(portType, kWsdlNs, QStringLiteral("operation"), [&](const QDomElement& op) {
            const QString input = firstChild(op, kWsdlNs, QStringLiteral("input")).attribute(QStringLiteral("message"));
            m_inputs.insert(prefix + op.attribute(QStringLiteral("name")), local(input));
        });
    }

    // Joins a binding's operation with its input message. For a part whose element is "GetUser" of
    // type "GetUserType", m_elements gives the namespace and the type name, and m_types gives the
    // parameter names, such as "id" and "name", in their declared order.
    SoapOperation operation(const QString& name, const BindingOperation& binding, const QString& inputMessage) const
    {
        SoapOperation op{name, binding.soapAction, name, {}, {}, false};
        const QList<MessagePart> parts = m_messages.value(inputMessage);
        if (binding.style == QLatin1String("rpc")) {
            // In rpc style the parts themselves are the parameters, and the wrapper's namespace
            // falls back to that of the whole description.
            op.wrapperNamespace = binding.bodyNamespace.isEmpty() ? m_targetNs : binding.bodyNamespace;
            for (const MessagePart& p : parts)
                op.parameters << p.name;
            return op;
        }
        // Document style: the one part names the wrapper element declared in the types.
        if (parts.isEmpty() || parts.first().element.isEmpty())
            return op;
        // An element that isn't declared gives an empty declaration, so the operation ends up with
        // no namespace and no parameters rather than a fault.
        const ElementDecl decl = m_elements.value(parts.first().element);
        op.wrapperName = parts.first().element;
        op.wrapperNamespace = decl.ns;
        op.qualifiedParameters = decl.qualified;
        // An element without children of its own is looked up by its type name; when that is
        // unknown too, the list is empty.
        op.parameters = decl.children.isEmpty() ? m_types.value(decl.typeName) : decl.children;
        return op;
    }

    QDomElement m_root;
    QString m_targetNs;
    QHash<QString, ElementDecl> m_elements;
    QHash<QString, QStringList> m_types;
    QHash<QString, QList<MessagePart>> m_messages;
    QHash<QString, QString> m_inputs; // "portType/operation" -> input message
};

} // namespace

ServiceDescription ServiceDescription::parse(const QByteArray& wsdl, const QUrl& base)
{
    QDomDocument doc;
    QString error;
    // The second argument turns on namespace processing. Without it the nodes would carry no
    // namespace or local name, and no comparison here would match.
    if (!doc.setContent(wsdl, true, &error))
        unusable(error);
    const QDomElement root = doc.documentElement();
    if (root.namespaceURI() != kWsdlNs || root.localName() != QLatin1String("definitions"))
        unusable(QStringLiteral("not a WSDL document"));

    ServiceDescription description;
    // The Reader lives for this statement only, which is enough because fill copies strings and
    // addresses out of the document. If it throws, no half-filled description reaches the caller.
    Reader(root).fill(base, description.m_endpoint, description.m_operations);
    return description;
}

// The reference points into the description's own table, so it must not outlive the description.
const SoapOperation& ServiceDescription::operation(const QString& name) const
{
    const auto it = m_operations.constFind(name);
    if (it == m_operations.constEnd())
        unusable(QStringLiteral("no operation ") + name);
    return *it;
}

} // namespace qm::net
